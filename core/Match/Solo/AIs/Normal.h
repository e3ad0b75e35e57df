#pragma once

#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Event.h"
#include "Learning/AgentActionPosition.h"
#include "Learning/AgentRuntime.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/AIable.h"
#include "Match/Solo/AIs/Easy.h"

namespace Zelbar::Match::Solo::AIs {

// The opponent that plays by the trained policy network. The network always sees the board as
// the first player does; a second-player computer gets every square mirrored. When the network
// cannot give a move (nothing legal, an action that does not decode, a failing runtime) the
// turn is played by the Easy rules, so a match never waits for a move that will not come.
class Normal : public AIable {
public:
    // The agent (and the runtime it is attached to) must outlive the opponent. The network
    // plays the 5x6 board only: other sizes throw InvalidOperationError.
    Normal(int width, int depth, const std::string& aiId, const std::string& playerId,
           const std::string& firstPlayerId, Learning::ZelbarAgent* agent);
    ~Normal() override;

    // Requests a decision; the runtime's next step delivers it.
    void MakeDecision() override;

    // (x, y, z) of an observation cell. Throws InvalidOperationError "Invalid index" outside
    // 0 .. 89.
    static std::tuple<int, int, int> GetPosition(int positionIndex, bool isInverse);
    // Whether every one of opponentId's tokens lies below a token of playerId.
    static bool IsPerfectGame(const Tokens& tokens, const std::string& playerId,
                              const std::string& opponentId);

protected:
    // One runtime step serves the requested decision.
    void PumpDecision() override;

private:
    bool IsInverse() const { return FirstPlayerId != AiId; }
    const Learning::TokensInfoEntity& Position() const;
    Learning::AgentActionPosition AsNetworkSees(const Learning::AgentActionPosition& square) const;
    Learning::AgentActionPosition AsNetworkSees(const TokenEntity& token) const;

    void CollectObservations(Learning::VectorSensor& sensor) const;
    void CollectDiscreteActionMasks(Learning::ActionMasker& masker) const;
    std::vector<int> LegalActions() const;
    void OnActionReceived(std::span<const float> vectorAction);
    AIBehaviorEntity Decode(int actionIndex) const;

    void FallBack();
    void PlayByEasyRules();
    void Emit(const BehaviorResult& result);

    Easy _easy;
    bool _easyEmitted = false;
    bool _awaitingMove = false;
    Learning::AgentRuntime* _runtime;
    std::vector<Zelbar::Common::Event<>::Subscription> _agentSubscriptions;
    Zelbar::Common::Event<>::Subscription _maskedSubscription = 0;
    Zelbar::Common::Event<>::Subscription _failedSubscription = 0;
    Zelbar::Common::Event<>::Subscription _easySubscription = 0;
};

}  // namespace Zelbar::Match::Solo::AIs
