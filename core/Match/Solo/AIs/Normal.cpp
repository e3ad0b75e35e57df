/*
 * Plays the computer's side with a trained agent and falls back on the Easy opponent when the
 * agent cannot deliver. MakeDecision asks the agent for a decision; its events then collect the
 * observations, mask the illegal actions and hand back an action index, which Decode turns into a
 * move on the real board. When all actions are masked, the decision fails or the runtime is absent
 * or changed, the Easy rules choose instead. _awaitingMove ties these paths together: it is set
 * per request and cleared before a result goes out through Behavior, so a late event does not
 * produce a second move.
 */
#include "Match/Solo/AIs/Normal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Common/Errors.h"
#include "Match/Solo/AIs/PolicyPerspective.h"

namespace Zelbar::Match::Solo::AIs {

using Learning::AgentActionPosition;
using Learning::ZelbarAgent;
using Zelbar::Common::IndexOutOfRangeError;
using Zelbar::Common::InvalidOperationError;

namespace {

// Called while the base class is being initialised, so a wrong board or a null agent throws before
// the constructor reads agent->Runtime(). The size is checked first, as the action table is laid
// out for one board only.
Learning::ZelbarAgent* RequireAgent(Learning::ZelbarAgent* agent, int width, int depth) {
    if (width != Learning::AgentActionEntity::BoardWidth ||
        depth != Learning::AgentActionEntity::BoardDepth) {
        throw InvalidOperationError("The Normal opponent plays the 5x6 board only, not " +
                                    std::to_string(width) + "x" + std::to_string(depth));
    }
    if (agent == nullptr) {
        throw InvalidOperationError("The Normal opponent needs an agent");
    }
    return agent;
}

}  // namespace

Normal::Normal(int width, int depth, const std::string& aiId, const std::string& playerId,
               const std::string& firstPlayerId, Learning::ZelbarAgent* agent)
    : AIable(width, depth, aiId, playerId, firstPlayerId, RequireAgent(agent, width, depth)),
      _easy(width, depth, aiId, playerId, firstPlayerId, nullptr),
      _runtime(agent->Runtime()) {
    // The destructor removes these by index, so their order here and there must stay the same. The
    // handlers capture this, which is why the object has to stay at its address while subscribed.
    _agentSubscriptions = {
        Agent->OnOnEpisodeBegin.Subscribe([](ZelbarAgent*) {}),
        Agent->OnCollectObservations.Subscribe(
            [this](ZelbarAgent*, Learning::VectorSensor* sensor) { CollectObservations(*sensor); }),
        Agent->OnCollectDiscreteActionMasks.Subscribe(
            [this](ZelbarAgent*, Learning::ActionMasker* masker) {
                CollectDiscreteActionMasks(*masker);
            }),
        Agent->OnOnActionReceived.Subscribe(
            [this](ZelbarAgent*, std::span<const float> action) { OnActionReceived(action); }),
    };
    if (_runtime != nullptr) {
        // The runtime reports events for whichever agent they concern, so both handlers compare
        // the agent and ignore the others.
        _maskedSubscription = _runtime->OnAllActionsMasked.Subscribe([this](Learning::Agent* a) {
            if (a == Agent) {
                FallBack();
            }
        });
        _failedSubscription = _runtime->OnDecisionFailed.Subscribe(
            [this](Learning::Agent* a, const std::exception_ptr&) {
                if (a == Agent) {
                    FallBack();
                }
            });
    }
    _easySubscription = _easy.Behavior.Subscribe([this](const BehaviorResult& result) {
        // Set before Emit, so that an exception thrown by a subscriber finds the flag already true
        // and PlayByEasyRules can tell it from a failed decision.
        _easyEmitted = true;
        Emit(result);
    });
}

// Both the agent and the runtime must outlive this object. An open request is cancelled and every
// handler is removed, since a later event would otherwise call into a destroyed opponent.
Normal::~Normal() {
    Agent->OnOnEpisodeBegin.Unsubscribe(_agentSubscriptions[0]);
    Agent->OnCollectObservations.Unsubscribe(_agentSubscriptions[1]);
    Agent->OnCollectDiscreteActionMasks.Unsubscribe(_agentSubscriptions[2]);
    Agent->OnOnActionReceived.Unsubscribe(_agentSubscriptions[3]);
    if (_runtime != nullptr) {
        _runtime->CancelDecision(*Agent);
        _runtime->OnAllActionsMasked.Unsubscribe(_maskedSubscription);
        _runtime->OnDecisionFailed.Unsubscribe(_failedSubscription);
    }
}

void Normal::MakeDecision() {
    if (!CanMakeDecision) {
        return;
    }
    CanMakeDecision = false;
    // Set before the request, because FallBack does nothing while it is false and a failure would
    // then leave the game without a move.
    _awaitingMove = true;
    // The masked and failed events were subscribed on the runtime seen at construction. If the
    // agent has since moved to another one, those events would not reach this object, so the Easy
    // rules are used at once.
    if (_runtime == nullptr || Agent->Runtime() != _runtime) {
        PlayByEasyRules();
        return;
    }
    Agent->RequestDecision();
}

// Steps the runtime only while a move is outstanding, so it can be called at any time, also after
// the Easy rules have answered.
void Normal::PumpDecision() {
    if (_runtime != nullptr && _awaitingMove) {
        _runtime->Step();
    }
}

std::tuple<int, int, int> Normal::GetPosition(int positionIndex, bool isInverse) {
    return PolicyPerspective::GetPosition(positionIndex, isInverse);
}

// True when the player covers as many different opponent tokens as it has tokens of its own: with
// five tokens, five distinct covered ones are needed and four are not enough. Ids are collected
// once each, so two own tokens above the same target do not count twice. With no own tokens both
// numbers are zero and the result is true.
bool Normal::IsPerfectGame(const Tokens& tokens, const std::string& playerId,
                           const std::string& opponentId) {
    int own = 0;
    std::vector<const std::string*> covered;
    for (const auto& moverEntry : tokens) {
        const TokenEntity& mover = *moverEntry.second;
        if (mover.playerId != playerId) {
            continue;
        }
        ++own;
        // A token at level 0 has nothing beneath it, but it was already counted in own, so a
        // single one on the ground usually prevents a perfect game.
        if (mover.positionY <= 0) {
            continue;
        }
        for (const auto& targetEntry : tokens) {
            const TokenEntity& target = *targetEntry.second;
            if (target.playerId == opponentId && mover.IsUpperOf(target) &&
                std::none_of(covered.begin(), covered.end(),
                             [&target](const std::string* id) { return *id == target.id; })) {
                covered.push_back(&target.id);
            }
        }
    }
    return own == static_cast<int>(covered.size());
}

const Learning::TokensInfoEntity& Normal::Position() const {
    if (!TokensInfo) {
        throw InvalidOperationError("The Normal opponent has no position to decide on");
    }
    return *TokensInfo;
}

// Turns the square around when the computer plays from the inverse side. Decode uses the same
// mapping in the other direction, from the network's squares to the board's.
AgentActionPosition Normal::AsNetworkSees(const AgentActionPosition& square) const {
    return IsInverse() ? square.GetInvertedPosition(Width, Depth) : square;
}

AgentActionPosition Normal::AsNetworkSees(const TokenEntity& token) const {
    return AsNetworkSees(AgentActionPosition{token.positionX, token.positionZ, false});
}

void Normal::CollectObservations(Learning::VectorSensor& sensor) const {
    PolicyPerspective::CollectObservations(Position(), IsInverse(), sensor);
}

// Marks the legal actions first and then disables the rest in one pass over branch 0. With no
// legal action every index ends up disabled, which is the case the OnAllActionsMasked handler
// answers.
void Normal::CollectDiscreteActionMasks(Learning::ActionMasker& masker) const {
    std::vector<bool> legal(Learning::AgentActionsEntity::NumActionIndices, false);
    for (const int action : LegalActions()) {
        legal[static_cast<std::size_t>(action)] = true;
    }
    for (int action = 0; action < Learning::AgentActionsEntity::NumActionIndices; ++action) {
        if (!legal[static_cast<std::size_t>(action)]) {
            masker.SetActionEnabled(0, action, false);
        }
    }
}

std::vector<int> Normal::LegalActions() const {
    return PolicyPerspective::LegalActions(*this, Position(), true, IsInverse());
}

void Normal::OnActionReceived(std::span<const float> vectorAction) {
    // Converting a float that is not finite or does not fit into an int is undefined, so such
    // values are refused before the cast. Within the limit the cast drops the fraction: 7.9
    // becomes action 7.
    if (vectorAction.empty() || !std::isfinite(vectorAction[0]) ||
        std::abs(vectorAction[0]) > 1.0e6F) {
        throw InvalidOperationError(
            "Invalid actionIndex: " +
            (vectorAction.empty() ? std::string("none") : std::to_string(vectorAction[0])));
    }
    // Decode may throw. _awaitingMove is still set then, so a failure event that follows can bring
    // in the Easy rules. It is cleared before Emit, so that a subscriber asking for the next move
    // does not have its new request wiped out.
    const AIBehaviorEntity behavior = Decode(static_cast<int>(vectorAction[0]));
    _awaitingMove = false;
    Emit(behavior);
}

AIBehaviorEntity Normal::Decode(int actionIndex) const {
    const auto& position = Position();
    const auto& entity = ZelbarAgent::ActionsEntity.GetAgentActionEntity(actionIndex);
    const auto from = AsNetworkSees(entity.PositionFrom);
    const auto& source = position.TokensMap.at(static_cast<std::size_t>(from.PositionX))
                             .at(static_cast<std::size_t>(from.PositionZ));
    if (source.empty()) {
        throw IndexOutOfRangeError(
            "Action " + std::to_string(actionIndex) + " starts from the empty square at column " +
            std::to_string(from.PositionX) + ", row " + std::to_string(from.PositionZ));
    }
    // The mask keeps a working network inside the legal moves; anything else reaching here is
    // refused rather than played.
    const auto legal = LegalActions();
    if (std::find(legal.begin(), legal.end(), actionIndex) == legal.end()) {
        throw InvalidOperationError("Action " + std::to_string(actionIndex) +
                                    " is not a legal move of the computer");
    }
    // Only the top token of a stack can move, and it is the last entry of the square's list.
    const TokenPtr& token = source.back();
    const auto to = AsNetworkSees(entity.GetPositionTo(actionIndex));
    AIBehaviorEntity behavior{0, TokenEntity::CloneEntity(*token), TokenEntity::CloneEntity(*token),
                              true};
    // A goal entry keeps the token's old coordinates and only sets the flag. It returns before the
    // perfect-game check, leaving CanOpponentMove true.
    if (to.IsOnGoal) {
        behavior.MoveTo->isOnGoal = true;
        return behavior;
    }
    behavior.MoveTo->positionX = to.PositionX;
    behavior.MoveTo->positionZ = to.PositionZ;
    // The height of the target stack is the new level, as levels count from 0: on a square with
    // two tokens the mover lands at level 2.
    behavior.MoveTo->positionY =
        static_cast<int>(position.TokensMap.at(static_cast<std::size_t>(to.PositionX))
                             .at(static_cast<std::size_t>(to.PositionZ))
                             .size());
    Tokens after = position.Tokens;  // the live match map stays as it is
    after.Set(token->id, behavior.MoveTo);
    behavior.CanOpponentMove = !IsPerfectGame(after, AiId, PlayerId);
    return behavior;
}

// Events that come after a move has been delivered find the flag cleared and are ignored.
void Normal::FallBack() {
    if (_awaitingMove) {
        PlayByEasyRules();
    }
}

// Ends in exactly one of three ways: the Easy opponent's own result, its exception passed on as a
// result, or an error when it raised nothing. The last check relies on the Easy opponent answering
// before its MakeDecision returns.
void Normal::PlayByEasyRules() {
    _awaitingMove = false;
    _easyEmitted = false;
    try {
        // Read inside the try block, so a missing position also reaches the subscribers as an
        // error result instead of being thrown at the caller.
        const auto& position = Position();
        _easy.MoveTokenRequest(position.Tokens, position.TokensMap);
        _easy.MakeDecision();
    } catch (...) {
        if (_easyEmitted) {
            throw;  // raised by a subscriber of the move, not by the decision
        }
        Emit(std::current_exception());
        return;
    }
    if (!_easyEmitted) {
        Emit(std::make_exception_ptr(
            InvalidOperationError("The computer has no move to play in this position")));
    }
}

void Normal::Emit(const BehaviorResult& result) {
    Behavior.Raise(result);
}

}  // namespace Zelbar::Match::Solo::AIs
