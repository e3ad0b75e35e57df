#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// The weakest opponent: perfect game, else goal entry, else a climb onto a free human token on
// the ground, else a random step towards its goal. Decides at once on the calling thread.
class Easy : public AIable {
public:
    Easy(int width, int depth, std::string aiId, std::string playerId, std::string firstPlayerId,
         Learning::ZelbarAgent* agent);

    void MakeDecision() override;

    using AIable::Decide;
    // The move for a position. Throws InvalidOperationError "Easy has no move" when no token of
    // the computer can move at all.
    AIBehaviorEntity Decide(const Tokens& tokens, const TokensMap& tokensMap);

private:
    std::optional<AIBehaviorEntity> GoalBehavior(const std::vector<TokenPtr>& movable);
    std::optional<AIBehaviorEntity> ClimbBehavior(const Tokens& tokens,
                                                  const std::vector<TokenPtr>& candidates);
    std::optional<AIBehaviorEntity> ForwardBehavior(const TokensMap& tokensMap,
                                                    const std::vector<TokenPtr>& candidates);
    std::optional<AIBehaviorEntity> AnySquareBehavior(const TokensMap& tokensMap,
                                                      const std::vector<TokenPtr>& tokens);
};

}  // namespace Zelbar::Match::Solo::AIs
