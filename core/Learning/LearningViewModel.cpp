/*
 * Plays one self-play board as a loop of events between two agents and their runtime. Restart sets
 * up the board and marks a decision as due, and MakeDecision turns that mark into one request. The
 * runtime then calls back for the observation, the mask and the action, each worked out afresh
 * from TokensInfo. An applied action either ends both episodes or marks the opponent's decision as
 * due. Restart must therefore come before the first MakeDecision, which does nothing while no
 * decision is due.
 */
#include "Learning/LearningViewModel.h"

#include <array>
#include <cmath>

#include "Common/Errors.h"
#include "Match/Common/MatchUtil.h"
#include "Match/Json/MatchJsonCodec.h"

namespace Zelbar::Learning {

using Match::TokenEntity;
using Match::TokenPtr;
using Zelbar::Common::InvalidOperationError;

namespace {

// Called from the member initialisers, so a null agent is refused before the constructor body
// subscribes to it.
ZelbarAgent* Require(ZelbarAgent* agent) {
    if (agent == nullptr) {
        throw InvalidOperationError("A learning board needs two agents");
    }
    return agent;
}

int CheckedWidth(const std::string& boardType) {
    const int width = Match::Common::MatchUtil::GetNumberOfWidth(boardType);
    if (width != AgentActionEntity::BoardWidth ||
        Match::Common::MatchUtil::GetNumberOfDepth(boardType) != AgentActionEntity::BoardDepth) {
        throw InvalidOperationError("Invalid board type");
    }
    return width;
}

}  // namespace

// _firstAgent starts as agent2 because Restart swaps it before use: the first episode is opened by
// agent1, the second by agent2.
LearningViewModel::LearningViewModel(const std::string& boardType, ZelbarAgent* agent1,
                                     ZelbarAgent* agent2, TrainingStatistics* statistics)
    : _boardWidth(CheckedWidth(boardType)),
      _boardDepth(Match::Common::MatchUtil::GetNumberOfDepth(boardType)),
      _agent1(Require(agent1)),
      _agent2(Require(agent2)),
      _firstAgent(agent2),
      _statistics(statistics) {
    for (ZelbarAgent* agent : {_agent1, _agent2}) {
        // The ids are stored in the order of these Subscribe calls, and the destructor picks them
        // by position, so a handler added or moved here must be matched there.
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

// The handlers capture this board, so they must be gone before it is. Both agents are reached
// through plain pointers here and have to outlive the board.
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
    TokensInfo.emplace(_boardWidth, _boardDepth, _agent1->PlayerId, _agent2->PlayerId);
    PrepareDecision(_firstAgent, false);
}

void LearningViewModel::MakeDecision() {
    if (!_canMakeDecision) {
        return;
    }
    // Cleared before the request, so calling again before the next PrepareDecision asks for
    // nothing more.
    _canMakeDecision = false;
    _awaitedAgent = _nextDecisionAgent;
    _nextDecisionAgent->RequestDecision();
}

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
    // EndEpisodes ends both agents' episodes, so the first begin only counts to 1 and the second
    // raises CanRestart, once per game. The count is reset before raising because a handler may
    // start the next game at once.
    if (++_endEpisodeCount > 1) {
        _endEpisodeCount = 0;
        CanRestart.Raise(true);
    }
}

void LearningViewModel::CollectObservations(ZelbarAgent* agent, VectorSensor* sensor) {
    try {
        std::array<std::uint8_t, SelfPlayPosition::NumCells> cells{};
        SelfPlayPosition::FromTokens(*TokensInfo).Observe(SideOf(agent), cells);
        for (const std::uint8_t cell : cells) {
            sensor->AddOneHotObservation(cell, ZelbarAgent::VectorObservationRange);
        }
    } catch (const std::exception& error) {
        ErrorLog.Raise(error.what());
    }
}

void LearningViewModel::CollectDiscreteActionMasks(ZelbarAgent* agent, ActionMasker* masker) {
    try {
        const SelfPlayPosition::Mask legal =
            SelfPlayPosition::FromTokens(*TokensInfo).LegalMask(SideOf(agent));
        // An agent to move without a legal action loses, and the game is recorded as a perfect win
        // for the opponent.
        if (legal.none()) {
            InfoLog.Raise(TokensMapJson());
            AssignRewards(GetOpponentAgent(agent), agent, true);
            EndEpisodes();
            return;
        }
        // The masker starts with every action enabled, so only the illegal ones need touching.
        for (int action = 0; action < AgentActionsEntity::NumActionIndices; ++action) {
            if (!legal.test(static_cast<std::size_t>(action))) {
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
    // Cleared before the action is applied, so a second delivery for the same request is dropped.
    _awaitedAgent = nullptr;
    try {
        // NaN and infinity have no int value, so they are refused before the cast.
        if (vectorAction.empty() || !std::isfinite(vectorAction[0])) {
            throw InvalidOperationError("Invalid actionIndex");
        }
        ApplyAction(agent, static_cast<int>(vectorAction[0]));
    } catch (const std::exception& error) {
        ErrorLog.Raise(error.what());
        EndEpisodes();
    }
}

void LearningViewModel::ApplyAction(ZelbarAgent* agent, int actionIndex) {
    const int side = SideOf(agent);
    ZelbarAgent* opponent = GetOpponentAgent(agent);
    if (actionIndex < 0 || actionIndex >= AgentActionsEntity::NumActionIndices) {
        throw InvalidOperationError("Invalid actionIndex");
    }
    const int from = SelfPlayPosition::FromSquare(side, actionIndex);
    // Squares are numbered row by row while TokensMap is indexed column first: on the board of
    // width 5, square 13 is column 3, row 2.
    auto& source = TokensInfo->TokensMap.at(static_cast<std::size_t>(from % _boardWidth))
                       .at(static_cast<std::size_t>(from / _boardWidth));
    if (source.empty()) {
        InfoLog.Raise("================ ActionIndex: " + std::to_string(actionIndex));
        throw Zelbar::Common::IndexOutOfRangeError("Action " + std::to_string(actionIndex) +
                                                   " starts from an empty square");
    }
    SelfPlayPosition position = SelfPlayPosition::FromTokens(*TokensInfo);
    if (!position.IsLegal(side, actionIndex)) {
        throw InvalidOperationError("Action " + std::to_string(actionIndex) +
                                    " is not a legal action of " + agent->PlayerId);
    }
    const TokenPtr token = source.back();
    // The event carries a copy of the token, so it shows the starting square even when a delay
    // runs it after the board has changed.
    Later(TokenFromDelayMs, [this, from = *token] { TokenFrom.Raise(from); });
    TokenPtr moved = TokenEntity::CloneEntity(*token);
    const auto result = position.Apply(side, actionIndex);
    // A goal entry marks only the clone; the board keeps the token where it was, as the episode
    // ends here.
    if (result.Kind == SelfPlayPosition::MoveKind::Goal) {
        moved->isOnGoal = true;
        // Shown with the selection rather than before it: the episode ends with the entry, and
        // a screen redraws the board for the next one.
        Later(TokenFromDelayMs, [this, agent, opponent, moved] {
            TokenTo.Raise(*moved);
            AssignRewards(agent, opponent, false);
            EndEpisodes();
        });
        return;
    }
    const int to = SelfPlayPosition::ToSquare(side, actionIndex);
    auto& destination = TokensInfo->TokensMap.at(static_cast<std::size_t>(to % _boardWidth))
                            .at(static_cast<std::size_t>(to / _boardWidth));
    moved->positionX = to % _boardWidth;
    moved->positionZ = to / _boardWidth;
    // The height is the stack size before the push: 0 on an empty square, 1 on top of a single
    // token.
    moved->positionY = static_cast<int>(destination.size());
    // Tokens and TokensMap must hold the same new entity, so both are updated together.
    TokensInfo->Tokens.Set(token->id, moved);
    source.pop_back();
    destination.push_back(moved);

    // Asked of the whole board rather than of the move alone: a board set from outside may
    // have been won before.
    const bool perfect = position.CoversAll(side);
    Later(TokenToDelayMs, [this, agent, opponent, moved, perfect, reward = result.Reward] {
        TokenTo.Raise(*moved);
        if (perfect) {
            AssignRewards(agent, opponent, true);
            EndEpisodes();
            return;
        }
        // Added before PrepareDecision, which at the turn limit replaces the reward with 0.
        agent->AddReward(reward);
        PrepareDecision(agent, true);
    });
}

void LearningViewModel::Later(int milliseconds, std::function<void()> step) {
    // The step may run from a timer, outside the try block of OnActionReceived, so it carries its
    // own. It also captures this board, which must still exist when the step runs.
    auto guarded = [this, step = std::move(step)] {
        try {
            step();
        } catch (const std::exception& error) {
            ErrorLog.Raise(error.what());
            EndEpisodes();
        }
    };
    if (_delay) {
        _delay(milliseconds, std::move(guarded));
    } else {
        guarded();
    }
}

void LearningViewModel::PrepareDecision(ZelbarAgent* agent, bool changeTurn) {
    ZelbarAgent* next = agent;
    if (changeTurn) {
        // Each completed move that does not win counts as a turn: after the 200th play goes on,
        // and the 201st ends the game as a draw.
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
    // A loser with a positive total has its reward since the last decision replaced: 0.25 becomes
    // -1, not -0.75. Call this before EndEpisodes, which closes the rewards.
    if (loser->GetCumulativeReward() > 0.0F) {
        loser->SetReward(-1.0F);
    } else {
        loser->AddReward(-1.0F);
    }
    if (_statistics != nullptr) {
        _statistics->RecordGame(winner == _firstAgent, isPerfect);
    }
}

void LearningViewModel::EndEpisodes() {
    // Both are cleared first because ending the second episode can raise CanRestart, and a handler
    // that restarts at once sets them for the new game.
    _canMakeDecision = false;
    _awaitedAgent = nullptr;
    _agent1->EndEpisode();
    _agent2->EndEpisode();
}

std::string LearningViewModel::TokensMapJson() const {
    return Match::Json::MatchJsonCodec::TokensMapToJson(TokensInfo->TokensMap).dump();
}

}  // namespace Zelbar::Learning
