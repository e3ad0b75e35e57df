/*
 * Declares the controller that a QML view binds to: the view sets the two panels, sends taps
 * through the invokable methods and reads everything shown through properties. Apart from the
 * panels and the fixed version text, those share the one signal Changed, so a single emit
 * refreshes them together. Messages feed the private state, which holds a record for each mode and
 * lets _mode choose between them.
 */
#pragma once

#include <QPointer>
#include <QUrl>
#include <memory>

#include "Common/Player/RecordEntity.h"
#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Common/UI/AlertPanel.h"
#include "Common/UI/LoadingPanel.h"
#include "Title/Start/StartMessage.h"
#include "Title/TitleMode.h"
#include "Title/TitleViewModel.h"

namespace Zelbar::Title {

// The title screen's home: the player's standing in the chosen rated mode, its rules, the
// rated start button and the newest update; and the decisions of each arrival.
class TitleController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(Zelbar::Common::UI::LoadingPanel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(int mode READ ModeNumber NOTIFY Changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY Changed)
    Q_PROPERTY(QString ruleText READ RuleText NOTIFY Changed)
    Q_PROPERTY(QString ratingText READ RatingText NOTIFY Changed)
    Q_PROPERTY(QString gradeName READ GradeName NOTIFY Changed)
    Q_PROPERTY(QString gradeId READ GradeId NOTIFY Changed)
    Q_PROPERTY(bool streakVisible READ StreakVisible NOTIFY Changed)
    Q_PROPERTY(QString streakText READ StreakText NOTIFY Changed)
    Q_PROPERTY(QString versionText READ VersionText CONSTANT)
    Q_PROPERTY(QString bannerTitle READ BannerTitle NOTIFY Changed)
    Q_PROPERTY(QUrl bannerImage READ BannerImage NOTIFY Changed)
    Q_PROPERTY(bool arrived READ Arrived NOTIFY Changed)

public:
    explicit TitleController(QObject* parent = nullptr);
    ~TitleController() override;

    void Start() override;
    void OnDisable() override;

    void SwitchMode(TitleMode mode);
    void ShowWarningPanel(const QString& warningMessage);
    Q_INVOKABLE void TapRule();
    Q_INVOKABLE void TapStart();
    // The new mode's texts, at the middle of the switch animation.
    Q_INVOKABLE void ShowModeTexts();

    int ModeNumber() const { return static_cast<int>(_mode); }
    QString PlayerName() const { return _playerName; }
    QString RuleText() const;
    QString RatingText() const;
    QString GradeName() const;
    QString GradeId() const { return CurrentRecord().gradeId; }
    // Only 0 hides the streak; a negative count would show as well.
    bool StreakVisible() const { return CurrentRecord().currentStreak != 0; }
    QString StreakText() const;
    QString VersionText() const;
    QString BannerTitle() const { return _bannerTitle; }
    QUrl BannerImage() const { return _bannerImage; }
    // True from the first StartMessage until OnDisable drops the view model.
    bool Arrived() const { return _viewModel != nullptr; }

    static QString GradeNameOf(const QString& gradeId);

Q_SIGNALS:
    void Changed();
    // The views shrink, call ShowModeTexts() and grow again.
    void ModeSwitching();

private:
    void Arrive(const Start::StartMessage& message);
    void FillBanner(const Start::StartMessage& message);
    const Common::Player::RecordEntity& CurrentRecord() const;

    // The panels are not owned here and may be destroyed first; the QPointer then reads null, so
    // test it before each use.
    QPointer<Common::UI::AlertPanel> _alertPanel;
    QPointer<Common::UI::LoadingPanel> _loadingPanel;
    // Doubles as the mark that an arrival was handled; see Arrived().
    std::unique_ptr<TitleViewModel> _viewModel;
    Common::Streams::DisposalGroup _disposables;
    Common::Player::RecordEntity _standard;
    Common::Player::RecordEntity _variety;
    // None at first, so the first SwitchMode to either mode counts as a change. Until then
    // CurrentRecord() falls to the standard record.
    TitleMode _mode = TitleMode::None;
    QString _playerName;
    QString _bannerTitle;
    QUrl _bannerImage;
};

}  // namespace Zelbar::Title
