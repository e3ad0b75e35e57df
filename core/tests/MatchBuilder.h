/*
 * Builds match positions for tests through chained calls that edit one private match. The
 * constructor fills in the settings and both players, the later calls add pieces or change the
 * side to move, and Build returns the match as it stands. Nothing here checks the rules, so a test
 * may set up squares or stacks that play could not reach.
 */
#pragma once

#include <string>

#include "Match/MatchEntity.h"

namespace Zelbar::Testing {

// Small positions for rule tests. Players "white" (moves first) and "black"; white to move.
class MatchBuilder {
public:
    explicit MatchBuilder(std::string boardType = "5x6") {
        match_.id = "0123456789abcdef0123456789abcdef";
        match_.season = 4;
        match_.type = "practice";
        match_.timeLimit = 60;
        match_.boardType = std::move(boardType);
        match_.turnPlayerId = "white";
        for (const char* id : {"white", "black"}) {
            Match::MatchPlayerEntity player;
            player.playerId = id;
            player.name = id;
            // The conversion to std::string makes this compare text; two const char* would compare
            // addresses.
            player.isFirst = std::string(id) == "white";
            player.timeLeft = 60.0F;
            match_.players.Set(id, player);
        }
    }

    // x is the column, y the level in a stack and z the row: 2, 1, 0 means column 2, second level,
    // row 0.
    MatchBuilder& Token(const std::string& id, const std::string& owner, int x, int y, int z,
                        int height = 1, int jumpPower = 3) {
        match_.tokens.Set(id, Make(id, owner, x, y, z, height, jumpPower));
        return *this;
    }
    // Obstacles get the owner "obstacle", which is neither player's id, and a jump power of 0.
    MatchBuilder& Obstacle(const std::string& id, int x, int y, int z, int height = 1) {
        match_.obstacles.push_back(Make(id, "obstacle", x, y, z, height, 0));
        return *this;
    }
    // Changes the side to move only; "white" keeps isFirst.
    MatchBuilder& Turn(const std::string& playerId) {
        match_.turnPlayerId = playerId;
        return *this;
    }
    Match::MatchEntity Build() const { return match_; }

    static Match::TokenPtr Make(const std::string& id, const std::string& owner, int x, int y,
                                int z, int height = 1, int jumpPower = 3) {
        auto token = std::make_shared<Match::TokenEntity>();
        token->id = id;
        token->playerId = owner;
        token->positionX = x;
        token->positionY = y;
        token->positionZ = z;
        token->height = height;
        token->jumpPower = jumpPower;
        token->moveType = "Normal";
        return token;
    }

private:
    Match::MatchEntity match_;
};

}  // namespace Zelbar::Testing
