#pragma once

#include <string>

#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The legal move a write shows, on the match as it was before the write.
struct FoundMove {
    Match::MatchEntity match;  // the match before the move
    Match::MoveEntity move;
};

// Finds the one legal move that the written tokens show. Throws RuleViolation when the write
// moves no token, several tokens, or a token where no legal move takes it.
class MoveReplay {
public:
    static FoundMove Find(const Store::Json& before, const Store::Json& after);

private:
    static std::string MovedTokenId(const Store::Json& before, const Store::Json& after);
    static Match::MoveEntity LegalMoveTo(const Match::MatchEntity& match,
                                         const std::string& tokenId, const Store::Json& written);
};

}  // namespace Zelbar::Backend::Game::Rules
