/*
 * Offers the ranking page's state to QML as properties without setters, so the page changes it
 * only through the invokable methods. Apart from the fixed lists, the properties share one change
 * signal.
 */
#pragma once

#include <QPointer>
#include <memory>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Title/TabMenu/Ranking/RankingPlayersModel.h"
#include "Title/TabMenu/Ranking/RankingViewModel.h"

namespace Zelbar::Title::TabMenu::Ranking {

// The ranking page: the rated type's index, one toggle and one list per published ranking, the
// own row highlighted.
class RankingController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ Type NOTIFY Changed)
    Q_PROPERTY(QStringList toggleLabels READ ToggleLabels NOTIFY Changed)
    Q_PROPERTY(int toggle READ Toggle NOTIFY Changed)
    Q_PROPERTY(QList<QObject*> lists READ Lists CONSTANT)
    Q_PROPERTY(bool loading READ Loading NOTIFY Changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY Changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY Changed)

public:
    // The lists the page lays out; a ranking whose order has none is not shown.
    static constexpr int ListCount = 3;

    explicit RankingController(QObject* parent = nullptr);
    ~RankingController() override;

    void Start() override;
    void OnDisable() override;

    // May be called repeatedly: rankings the view model has already cached are shown again without
    // a new fetch.
    Q_INVOKABLE void Activate();
    // Takes "standard" or "variety". Another value, the current type or a call during loading is
    // ignored without a signal.
    Q_INVOKABLE void SelectType(const QString& type);
    Q_INVOKABLE void SelectToggle(int index);

    QString Type() const { return _type; }
    QStringList ToggleLabels() const { return _labels; }
    int Toggle() const { return _toggle; }
    // The pointers remain owned by _lists and are the same ones on each call.
    QList<QObject*> Lists() const;
    bool Loading() const { return _viewModel && _viewModel->IsLoading(); }
    // Turns true with the first rankings shown and stays so, even when a later request fails.
    bool Loaded() const { return _loaded; }
    QString ErrorText() const { return _errorText; }

Q_SIGNALS:
    void Changed();

private:
    void Bind();
    void ShowRankings(const QString& type, const QList<RankingEntity>& rankings);
    void ShowPlayers(const QString& type, const QString& rankingId,
                     const QList<RankingPlayerEntity>& rows);

    // Null until the start message arrives and again after OnDisable, so it is tested before use.
    std::unique_ptr<RankingViewModel> _viewModel;
    Common::Streams::DisposalGroup _disposables;
    std::vector<std::unique_ptr<RankingPlayersModel>> _lists;
    // Maps a ranking's id to its index in _lists, and holds only the rankings that have a list.
    QHash<QString, int> _listOfRanking;
    QString _myId;
    QString _type = QStringLiteral("standard");
    QStringList _labels;
    QString _errorText;
    // Index into _labels, pulled back into range whenever the labels are rebuilt.
    int _toggle = 0;
    bool _loaded = false;
};

}  // namespace Zelbar::Title::TabMenu::Ranking
