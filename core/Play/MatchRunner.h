#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Match/MatchEntity.h"
#include "Play/Bots.h"

namespace Zelbar::Play {

struct GameResult {
    std::optional<std::string> winner;  // "white", "black", or none for a draw or a cap
    std::string reason;                 // goal, perfectGame, repetition, timeUp, capped
    int moves = 0;
    double milliseconds = 0;  // thinking time of both bots
    int fallbacks = 0;
};

// Plays one match between two bots by the rules, white moving first.
class MatchRunner {
public:
    using Observer = std::function<void(const Match::MatchEntity&, const Match::MoveEntity&)>;

    MatchRunner(std::string boardType, int maxMoves)
        : boardType_(std::move(boardType)), maxMoves_(maxMoves) {}
    GameResult Play(Bot& white, Bot& black, const Observer& afterMove = {}) const;

private:
    std::string boardType_;
    int maxMoves_;
};

}  // namespace Zelbar::Play
