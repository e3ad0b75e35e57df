#pragma once

#include <QStringList>
#include <optional>

#include "Common/UI/PopupBasePanel.h"

namespace Zelbar::Title::Solo {

// The choice of rules for a practice match: opponent, who moves first, thinking time.
class PracticeRulesPanel : public Zelbar::Common::UI::PopupBasePanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList difficultyOptions READ DifficultyOptions NOTIFY OptionsChanged)
    Q_PROPERTY(QStringList firstSecondOptions READ FirstSecondOptions NOTIFY OptionsChanged)
    Q_PROPERTY(QStringList timeLimitOptions MEMBER _timeLimitOptions NOTIFY OptionsChanged)
    Q_PROPERTY(
        int difficultyIndex READ DifficultyIndex WRITE SetDifficultyIndex NOTIFY SelectionChanged)
    Q_PROPERTY(int firstSecondIndex MEMBER _firstSecondIndex NOTIFY SelectionChanged)
    Q_PROPERTY(int timeLimitIndex MEMBER _timeLimitIndex NOTIFY SelectionChanged)
    // The Normal and Hard opponents' policy knows the 5x6 board only, so with them 6x7 is not
    // offered.
    Q_PROPERTY(QStringList boardTypeOptions READ BoardTypeOptions NOTIFY OptionsChanged)
    Q_PROPERTY(int boardTypeIndex MEMBER _boardTypeIndex NOTIFY SelectionChanged)

public:
    static inline const QString DifficultyEasy = QStringLiteral("Easy");
    static inline const QString DifficultyNormal = QStringLiteral("Normal");
    static inline const QString DifficultyMonteCarlo = QStringLiteral("MonteCarlo");
    static inline const QString DifficultyHard = QStringLiteral("Hard");

    explicit PracticeRulesPanel(QQuickItem* parent = nullptr);

    // Sets the drop-downs to their first options.
    void Initialize();
    // Keeps the choice for the next time the panel starts.
    void RememberRules() const;
    std::optional<bool> GetIsFirst() const;
    // Throws std::invalid_argument when the caption is not a number.
    int GetTimeLimit() const;
    // Throws std::invalid_argument "Undefined difficulty" for an unknown option.
    QString GetDifficulty() const;
    QString GetBoardType() const;

    QStringList DifficultyOptions() const;
    QStringList FirstSecondOptions() const;
    QStringList BoardTypeOptions() const;
    int DifficultyIndex() const { return _difficultyIndex; }
    void SetDifficultyIndex(int index);

Q_SIGNALS:
    void OptionsChanged();
    void SelectionChanged();
    void StartClicked();
    void CancelClicked();

private:
    // Rising from the default, so that the next step gives more time and the one before less.
    QStringList _timeLimitOptions = {QStringLiteral("60"), QStringLiteral("180"),
                                     QStringLiteral("999"), QStringLiteral("30")};
    int _difficultyIndex = 0;
    int _firstSecondIndex = 0;
    int _timeLimitIndex = 0;
    QStringList _boardTypeOptions = {QStringLiteral("5x6"), QStringLiteral("6x7")};
    int _boardTypeIndex = 0;
};

}  // namespace Zelbar::Title::Solo
