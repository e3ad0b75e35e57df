/*
 * Turns the view model's answers into the labels and lists of the ranking page. The start message
 * brings the player's id and creates the view model; before that, Activate does nothing.
 * ShowRankings builds the map from ranking id to list, and ShowPlayers looks its rows up in that
 * map, so rankings have to arrive before their rows. Both ignore answers for a type that is no
 * longer selected.
 */
#include "Title/TabMenu/Ranking/RankingController.h"

#include "Common/MessageBus.h"
#include "Common/Player/PlayerManager.h"
#include "Title/Start/StartMessage.h"

namespace Zelbar::Title::TabMenu::Ranking {

RankingController::RankingController(QObject* parent) : SceneController(parent) {
    // The models are made once and later only cleared and refilled, because the lists property is
    // declared CONSTANT and QML is not told of a replacement.
    for (int i = 0; i < ListCount; ++i) {
        _lists.push_back(std::make_unique<RankingPlayersModel>());
    }
}

RankingController::~RankingController() = default;

void RankingController::Start() {
    _disposables.Add(Common::MessageBus::Default().Subscribe<Start::StartMessage>(
        [this](const Start::StartMessage& message) {
            _myId = message.PlayerEntity.Id;
            Bind();
        }));
}

void RankingController::OnDisable() {
    _disposables.Dispose();
    _viewModel.reset();
}

void RankingController::Bind() {
    // The season is known once the start-up has read it.
    _viewModel = std::make_unique<RankingViewModel>(
        Common::Player::PlayerManager::Instance().CurrentSeason());
    // Another start message replaces the view model, which drops the old one's connections and its
    // cached rankings.
    connect(_viewModel.get(), &RankingViewModel::RankingEntities, this,
            &RankingController::ShowRankings);
    connect(_viewModel.get(), &RankingViewModel::RankingPlayers, this,
            &RankingController::ShowPlayers);
    connect(_viewModel.get(), &RankingViewModel::IsLoadingChanged, this,
            [this] { Q_EMIT Changed(); });
    connect(_viewModel.get(), &RankingViewModel::ErrorMessage, this, [this](const QString& text) {
        _errorText = text;
        Q_EMIT Changed();
    });
}

QList<QObject*> RankingController::Lists() const {
    QList<QObject*> lists;
    for (const auto& list : _lists) {
        lists.append(list.get());
    }
    return lists;
}

void RankingController::Activate() {
    if (!_viewModel) {
        return;
    }
    _errorText.clear();
    Q_EMIT Changed();
    _viewModel->GetRankings(_type);
}

void RankingController::SelectType(const QString& type) {
    // No switch while loading: the view model would ignore the new request and ShowRankings would
    // drop the old type's answer, leaving the page without either.
    if (type == _type || (type != u"standard" && type != u"variety") || Loading()) {
        return;
    }
    _type = type;
    Activate();
}

void RankingController::SelectToggle(int index) {
    if (index >= 0 && index < _labels.size()) {
        _toggle = index;
        Q_EMIT Changed();
    }
}

void RankingController::ShowRankings(const QString& type, const QList<RankingEntity>& rankings) {
    if (type != _type) {
        return;
    }
    _listOfRanking.clear();
    _labels.clear();
    for (auto& list : _lists) {
        list->Clear();
    }
    for (const auto& ranking : rankings) {
        // The order is used directly as the list index, so with three lists only 0, 1 and 2 are
        // shown.
        if (ranking.order < 0 || ranking.order >= ListCount) {
            continue;
        }
        // Fills gaps with empty labels to keep label and list indices equal: a single ranking of
        // order 2 gives two empty labels before its own.
        while (_labels.size() <= ranking.order) {
            _labels.append(QString());
        }
        // The backend publishes "rating", "win" and "streak": "Ranking/Rating",
        // "Ranking/Win", "Ranking/Streak".
        const auto id = QStringLiteral("Ranking/") + ranking.GetCapitalizedRankingBy();
        _labels[ranking.order] = qtTrId(id.toLatin1().constData());
        _listOfRanking.insert(ranking.id, ranking.order);
    }
    // Keeps the chosen toggle where possible: 2 becomes 1 when only two labels remain. The inner
    // max keeps the upper bound at 0 when there are none.
    _toggle = qBound(0, _toggle, std::max(0, static_cast<int>(_labels.size()) - 1));
    _loaded = true;
    Q_EMIT Changed();
}

void RankingController::ShowPlayers(const QString& type, const QString& rankingId,
                                    const QList<RankingPlayerEntity>& rows) {
    const auto list = _listOfRanking.constFind(rankingId);
    // Rows of a ranking that ShowRankings skipped have no entry in the map and are dropped here.
    if (type != _type || list == _listOfRanking.constEnd()) {
        return;
    }
    _lists.at(static_cast<std::size_t>(*list))->SetPlayers(rows, _myId);
}

}  // namespace Zelbar::Title::TabMenu::Ranking
