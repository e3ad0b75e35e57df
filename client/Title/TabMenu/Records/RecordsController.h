/*
 * Offers the state of the records page to QML as read-only properties that share one Changed
 * signal, so a single emit makes the page read all of them again. The getters answer from the held
 * list and index, or ask the view model whether it is loading. Start has to run before Activate,
 * since it connects the view model's signals that bring the records and errors here.
 */
#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Title/TabMenu/Records/RecordsViewModel.h"

namespace Zelbar::Title::TabMenu::Records {

// The records page: an index of seasons and types, and the chosen record's grade and counters.
class RecordsController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ Loading NOTIFY Changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY Changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY Changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY Changed)
    Q_PROPERTY(QStringList indexTitles READ IndexTitles NOTIFY Changed)
    Q_PROPERTY(int selected READ Selected NOTIFY Changed)
    Q_PROPERTY(QVariantMap grade READ GradeCell NOTIFY Changed)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY Changed)

public:
    using SceneController::SceneController;

    void Start() override;
    void OnDisable() override;

    // The page came into view (or the player asked to try again).
    Q_INVOKABLE void Activate();
    Q_INVOKABLE void Select(int index);

    bool Loading() const { return _viewModel.IsLoading(); }
    // Goes by the list and not by the end of the load, so it stays false after a load that found
    // no record.
    bool Loaded() const { return !_records.isEmpty(); }
    QString ErrorText() const { return _errorText; }
    QString PlayerName() const { return _playerName; }
    QStringList IndexTitles() const;
    int Selected() const { return _selected; }
    QVariantMap GradeCell() const;
    QVariantList Rows() const;

    static QString IndexTitle(const Common::Player::RecordEntity& record);
    static QString RankText(const Common::Player::RecordEntity& record, int currentSeason);

Q_SIGNALS:
    void Changed();

private:
    const Common::Player::RecordEntity* Shown() const;

    // Declared before _disposables, so on destruction the group with its connections goes first,
    // while the view model still exists.
    RecordsViewModel _viewModel;
    Common::Streams::DisposalGroup _disposables;
    QList<Common::Player::RecordEntity> _records;
    QString _playerName;
    QString _errorText;
    // Index into _records. It is 0 even when the list is empty, which is why Shown checks the
    // range.
    int _selected = 0;
};

}  // namespace Zelbar::Title::TabMenu::Records
