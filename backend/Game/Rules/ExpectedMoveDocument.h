#pragma once

#include <string>

#include "Game/Rules/MoveReplay.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The match document exactly as an honest client's move leaves it: the document before the
// write with the fields of one move updated the way the online client writes them
// (previousMovedToken, the mover's timeLeft, records, tokens, turnCount = n + 1, then
// isRepetition, or winner and isPerfectGame, or turnPlayerId).
class ExpectedMoveDocument {
public:
    static Store::Json Build(const std::string& mover, const Store::Json& before,
                             const Store::Json& writtenTimeLeft, const ReplayedMove& move);

private:
    static Store::Json NewRecord(const ReplayedMove& move, const Store::Json& writtenTimeLeft);
    static void SetOutcome(const std::string& mover, const ReplayedMove& move,
                           Store::Json& document);
};

}  // namespace Zelbar::Backend::Game::Rules
