/*
 * Runs training games between two learning agents on one board. Restart sets up a game, and
 * MakeDecision asks the agent to move; the agent answers through its events, which fill its
 * observations, mask illegal actions and bring the chosen action. ApplyAction then updates the
 * board and hands the turn over through PrepareDecision, or rewards both agents and ends their
 * episodes. Once both have begun a new episode, CanRestart is raised. _canMakeDecision and
 * _awaitedAgent keep requests and answers paired, one at a time.
 */
#include "Play/LearningViewModel.h"

#include <algorithm>
#include <cmath>

#include "Common/Errors.h"
#include "Learning/RewardShaping.h"
#include "Match/Common/MatchUtil.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/Solo/AIs/Normal.h"
#include "Match/Solo/AIs/PolicyPerspective.h"

namespace Zelbar::Play {

using Learning::AgentActionEntity;
using Learning::AgentActionsEntity;

using Match::TokenEntity;
using Match::TokenPtr;
using Zelbar::Common::InvalidOperationError;

namespace {

// The token map as the reward shaping reads it, for the agent that just moved.
class MoverView {
public:
    // Keeps references to the map and the id, so a view must not outlive either; ApplyAction uses
    // it as a temporary within one call.
    MoverView(const TokensInfoEntity& position, const std::string& moverId, int width, int depth)
        : _map(position.TokensMap), _moverId(moverId), _width(width), _depth(depth) {}
    int Width() const { return _width; }
    int Depth() const { return _depth; }
    int Count(int x, int z) const { return static_cast<int>(Square(x, z).size()); }
    // The level indexes the stack without a check and must be below Count(x, z).
    bool IsMine(int x, int z, int level) const {
        return Square(x, z)[static_cast<std::size_t>(level)]->playerId == _moverId;
    }

private:
    const std::vector<TokenPtr>& Square(int x, int z) const {
        return _map[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
    }

    const Match::TokensMap& _map;
    const std::string& _moverId;
    int _width;
    int _depth;
};

// Runs in the initializer list, so a null agent is refused before anything is subscribed to it.
ZelbarAgent* Require(ZelbarAgent* agent) {
    if (agent == nullptr) {
        throw InvalidOperationError("A learning board needs two agents");
    }
    return agent;
}

// The action table is laid out for one board size, and on another its indices would not fit the
// squares. Both dimensions are therefore checked before the width is handed out.
int CheckedWidth(const std::string& boardType) {
    const int width = Match::Common::MatchUtil::GetNumberOfWidth(boardType);
    if (width != AgentActionEntity::BoardWidth ||
        Match::Common::MatchUtil::GetNumberOfDepth(boardType) != AgentActionEntity::BoardDepth) {
        throw InvalidOperationError("Invalid board type");
    }
    return width;
}

}  // namespace

// _firstAgent starts as agent2 because Restart swaps it before use: agent1 opens the first game
// and the agents alternate from then on.
LearningViewModel::LearningViewModel(const std::string& boardType, ZelbarAgent* agent1,
                                     ZelbarAgent* agent2, TrainingStatistics* statistics)
    : _boardWidth(CheckedWidth(boardType)),
      _boardDepth(Match::Common::MatchUtil::GetNumberOfDepth(boardType)),
      _agent1(Require(agent1)),
      _agent2(Require(agent2)),
      _firstAgent(agent2),
      _statistics(statistics) {
    // The five ids are stored in the order of subscription, and the destructor relies on that
    // order to match each id to its event.
    for (ZelbarAgent* agent : {_agent1, _agent2}) {
        _subscriptions.push_back(
            {agent,
             {agent->OnOnEpisodeBegin.Subscribe([this](ZelbarAgent* a) { OnEpisodeBegin(a); }),
              agent->OnCollectObservations.Subscribe(
                  [this](ZelbarAgent* a, VectorSensor* sensor) { CollectObservations(a, sensor); }),
              agent->OnCollectDiscreteActionMasks.Subscribe(
                  [this](ZelbarAgent* a, ActionMasker* masker) {
                      CollectDiscreteActionMasks(a, masker);
                  }),
              agent->OnOnActionReceived.Subscribe(
                  [this](ZelbarAgent* a, std::span<const float> action) {
                      OnActionReceived(a, action);
                  }),
              agent->OnHeuristic.Subscribe([](ZelbarAgent*, std::span<float>) {})}});
    }
}

// The handlers capture this, so they must be gone before the object is. The agents are held by
// plain pointer and have to be alive here.
LearningViewModel::~LearningViewModel() {
    for (auto& [agent, ids] : _subscriptions) {
        agent->OnOnEpisodeBegin.Unsubscribe(ids[0]);
        agent->OnCollectObservations.Unsubscribe(ids[1]);
        agent->OnCollectDiscreteActionMasks.Unsubscribe(ids[2]);
        agent->OnOnActionReceived.Unsubscribe(ids[3]);
        agent->OnHeuristic.Unsubscribe(ids[4]);
    }
}

void LearningViewModel::Restart() {
    _firstAgent = GetOpponentAgent(_firstAgent);
    _currentTurn = 0;
    _awaitedAgent = nullptr;
    _ai = std::make_unique<Match::Solo::AIs::LearningAI>(
        _boardWidth, _boardDepth, _agent1->PlayerId, _agent2->PlayerId, _agent1->PlayerId, nullptr);
    TokensInfo.emplace(_boardWidth, _boardDepth, _agent1->PlayerId, _agent2->PlayerId);
    // The board must be in place by now, as the next decision reads it. Passing false keeps the
    // chosen agent and leaves the turn count at 0.
    PrepareDecision(_firstAgent, false);
}

void LearningViewModel::MakeDecision() {
    if (!_canMakeDecision) {
        return;
    }
    // Both fields are set before the request because the agent may answer within the call. Its
    // action would be dropped if _awaitedAgent were set later, and a flag cleared later would undo
    // the one PrepareDecision had just raised.
    _canMakeDecision = false;
    _awaitedAgent = _nextDecisionAgent;
    _nextDecisionAgent->RequestDecision();
}

// Agents are told apart by address; a pointer to neither of the two throws.
ZelbarAgent* LearningViewModel::GetOpponentAgent(const ZelbarAgent* agent) const {
    if (agent == _agent1) {
        return _agent2;
    }
    if (agent == _agent2) {
        return _agent1;
    }
    throw InvalidOperationError("Invalid Agent");
}

void LearningViewModel::OnEpisodeBegin(ZelbarAgent*) {
    // The first agent to begin makes the count 1, the second makes it 2, which resets it and
    // raises CanRestart. One agent alone never triggers a restart from a count of 0.
    if (++_endEpisodeCount > 1) {
        _endEpisodeCount = 0;
        CanRestart.Raise(true);
    }
}

void LearningViewModel::CollectObservations(ZelbarAgent* agent, VectorSensor* sensor) {
    try {
        Match::Solo::AIs::PolicyPerspective::CollectObservations(*TokensInfo, IsInverse(agent),
                                                                 *sensor);
    } catch (const std::exception& error) {
        ErrorLog.Raise(error.what());
    }
}

void LearningViewModel::CollectDiscreteActionMasks(ZelbarAgent* agent, ActionMasker* masker) {
    try {
        const auto legal = Match::Solo::AIs::PolicyPerspective::LegalActions(
            *_ai, *TokensInfo, agent == _agent1, IsInverse(agent));
        // An agent without a legal action has lost, and its opponent's win counts as a perfect
        // game. EndEpisodes clears _awaitedAgent, so an action still arriving for this decision is
        // ignored.
        if (legal.empty()) {
            InfoLog.Raise(TokensMapJson());
            AssignRewards(GetOpponentAgent(agent), agent, true);
            EndEpisodes();
            return;
        }
        // The legal actions become flags by index, so one pass can disable the rest. Legal ones
        // are not touched in the masker.
        std::vector<bool> isLegal(AgentActionsEntity::NumActionIndices, false);
        for (const int action : legal) {
            isLegal[static_cast<std::size_t>(action)] = true;
        }
        for (int action = 0; action < AgentActionsEntity::NumActionIndices; ++action) {
            if (!isLegal[static_cast<std::size_t>(action)]) {
                masker->SetActionEnabled(0, action, false);
            }
        }
    } catch (const std::exception& error) {
        ErrorLog.Raise(error.what());
        EndEpisodes();
    }
}

void LearningViewModel::OnActionReceived(ZelbarAgent* agent, std::span<const float> vectorAction) {
    if (agent != _awaitedAgent) {
        return;
    }
    // Cleared before the action is applied: one request accepts one action, and a repeated one
    // fails the test above.
    _awaitedAgent = nullptr;
    try {
        // NaN or infinity has no int value, and converting it would be undefined. A finite value
        // is cut towards zero by the cast, so 7.9 becomes 7.
        if (vectorAction.empty() || !std::isfinite(vectorAction[0])) {
            throw InvalidOperationError("Invalid actionIndex");
        }
        ApplyAction(agent, static_cast<int>(vectorAction[0]));
    } catch (const std::exception& error) {
        ErrorLog.Raise(error.what());
        EndEpisodes();
    }
}

// Carries out one action: the top token of the source square goes to its goal or onto another
// square. Exceptions thrown here reach OnActionReceived, which logs them and ends both episodes.
void LearningViewModel::ApplyAction(ZelbarAgent* agent, int actionIndex) {
    const bool inverse = IsInverse(agent);
    ZelbarAgent* opponent = GetOpponentAgent(agent);
    const auto& entity = ZelbarAgent::ActionsEntity.GetAgentActionEntity(actionIndex);
    // Actions are numbered from the agent's own view; for an inverse agent this gives the square
    // on the real board.
    const auto from =
        Match::Solo::AIs::PolicyPerspective::AsNetworkSees(entity.PositionFrom, inverse);
    auto& source = TokensInfo->TokensMap.at(static_cast<std::size_t>(from.PositionX))
                       .at(static_cast<std::size_t>(from.PositionZ));
    if (source.empty()) {
        InfoLog.Raise("================ ActionIndex: " + std::to_string(actionIndex));
        throw Zelbar::Common::IndexOutOfRangeError("Action " + std::to_string(actionIndex) +
                                                   " starts from an empty square");
    }
    // The back of the vector is the top of the stack. Holding a shared pointer keeps the old
    // record alive after it leaves the map, since its level and row are still read below.
    const TokenPtr token = source.back();
    TokenFrom.Raise(*token);
    const auto to = Match::Solo::AIs::PolicyPerspective::AsNetworkSees(
        entity.GetPositionTo(actionIndex), inverse);
    // The move is made on a copy, so the original keeps the starting position for the erase and
    // the reward.
    TokenPtr moved = TokenEntity::CloneEntity(*token);
    // A goal ends the game at once, so the map and the token list are left as they were.
    if (to.IsOnGoal) {
        moved->isOnGoal = true;
        TokenTo.Raise(*moved);
        AssignRewards(agent, opponent, false);
        EndEpisodes();
        return;
    }
    auto& destination = TokensInfo->TokensMap.at(static_cast<std::size_t>(to.PositionX))
                            .at(static_cast<std::size_t>(to.PositionZ));
    moved->positionX = to.PositionX;
    moved->positionZ = to.PositionZ;
    // Taken before the token is added: on a stack of two it gets level 2.
    moved->positionY = static_cast<int>(destination.size());
    // The list and the map must hold the same new record, because the perfect-game test reads the
    // list while observations and rewards use the board.
    TokensInfo->Tokens.Set(token->id, moved);
    // Uses the level as an index, which holds while a stack has no gaps.
    source.erase(source.begin() + token->positionY);
    destination.push_back(moved);
    std::stable_sort(
        destination.begin(), destination.end(),
        [](const TokenPtr& a, const TokenPtr& b) { return a->positionY < b->positionY; });
    // Computed after the map has changed, so the view shows the token on its new square, while the
    // row it came from is taken from the old record. It is paid out further down, and only if the
    // game goes on.
    const float reward = Learning::RewardShaping::SquareMove(
        MoverView(*TokensInfo, agent->PlayerId, _boardWidth, _boardDepth), token->positionZ,
        to.PositionX, to.PositionZ, inverse);

    TokenTo.Raise(*moved);
    if (Match::Solo::AIs::Normal::IsPerfectGame(TokensInfo->Tokens, agent->PlayerId,
                                                opponent->PlayerId)) {
        AssignRewards(agent, opponent, true);
        EndEpisodes();
        return;
    }
    agent->AddReward(reward);
    PrepareDecision(agent, true);
}

// Names the agent to move next but does not ask it; that waits for MakeDecision. With changeTurn
// the finished move is counted first. If MaxTurn were 100, the 101st move would end the game with
// both rewards set to 0 and nothing recorded in the statistics.
void LearningViewModel::PrepareDecision(ZelbarAgent* agent, bool changeTurn) {
    ZelbarAgent* next = agent;
    if (changeTurn) {
        if (++_currentTurn > MaxTurn) {
            _agent1->SetReward(0.0F);
            _agent2->SetReward(0.0F);
            EndEpisodes();
            return;
        }
        next = GetOpponentAgent(agent);
    }
    _nextDecisionAgent = next;
    _canMakeDecision = true;
}

void LearningViewModel::AssignRewards(ZelbarAgent* winner, ZelbarAgent* loser, bool isPerfect) {
    winner->AddReward(1.0F);
    // A loser with a positive total has its reward set to -1, so shaping gains do not soften the
    // defeat. At zero or below, 1 is taken off instead: -0.2 becomes -1.2.
    if (loser->GetCumulativeReward() > 0.0F) {
        loser->SetReward(-1.0F);
    } else {
        loser->AddReward(-1.0F);
    }
    // Statistics are optional. The win is recorded by who opened the game, not by which agent won.
    if (_statistics != nullptr) {
        _statistics->RecordGame(winner == _firstAgent, isPerfect);
    }
}

void LearningViewModel::EndEpisodes() {
    // Both fields are cleared before the episodes end, because ending them may lead through
    // OnEpisodeBegin and CanRestart to a new Restart, and clearing them afterwards would wipe out
    // the decision it prepared.
    _canMakeDecision = false;
    _awaitedAgent = nullptr;
    _agent1->EndEpisode();
    _agent2->EndEpisode();
}

std::string LearningViewModel::TokensMapJson() const {
    return Match::Json::MatchJsonCodec::TokensMapToJson(TokensInfo->TokensMap).dump();
}

}  // namespace Zelbar::Play
