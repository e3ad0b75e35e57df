#pragma once

#include <string>

#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// A move played by the core's rules on the match as it was before the write.
struct ReplayedMove {
    Match::MatchEntity match;  // the match after the move
    Match::MoveOutcome outcome;
    std::string tokenId;
    int turnCountBefore = 0;
};

// Finds the one legal move that the written tokens show and plays it. Throws RuleViolation when
// the write moves no token, several tokens, or a token where no legal move takes it.
class MoveReplay {
public:
    static ReplayedMove Play(const std::string& mover, const Store::Json& before,
                             const Store::Json& after);

private:
    static std::string MovedTokenId(const Store::Json& before, const Store::Json& after);
    static Match::MoveEntity LegalMoveTo(const Match::MatchEntity& match,
                                         const std::string& tokenId, const Store::Json& written);
};

}  // namespace Zelbar::Backend::Game::Rules
