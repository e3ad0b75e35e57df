#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "BackendProcess.h"
#include "Game/Creation/LayoutPlan.h"
#include "Game/Creation/StartPositionRule.h"
#include "Match/Json/MatchJsonCodec.h"
#include "MatchFixtures.h"
#include "Store/Json.h"

// Shared by the game tests that create matches: store access through the admin command (the
// match documents' read rules are not these areas' business) and the checks every new match
// must pass.
namespace Zelbar::Backend::Tests::CreatedMatchChecks {

inline Store::Json StoredDocument(const BackendProcess& server, const std::string& collection,
                                  const std::string& id) {
    return MatchFixtures::Stored(server, collection, id);
}

inline void PutDocument(const BackendProcess& server, const std::string& collection,
                        const std::string& id, const Store::Json& data) {
    ASSERT_TRUE(MatchFixtures::Put(server, collection, id, data));
}

// The dice of a player's tokens by token index ("{playerId}-{n}").
inline std::vector<Game::Creation::DiceShape> DiceOf(const Store::Json& match,
                                                     const std::string& playerId, int width) {
    std::vector<Game::Creation::DiceShape> dice;
    for (int n = 0; n < width; ++n) {
        const auto& token = match["tokens"][playerId + "-" + std::to_string(n)];
        dice.push_back({token.value("height", 0), token.value("jumpPower", 0)});
    }
    return dice;
}

// Both players' tokens on their home rows (first mover's token n on column n of row 0, the
// other's on column C-1-n of the last row), obstacles on distinct squares between the home
// rows owned by no player, a legal move for each side.
inline void ExpectPlayableStart(const Store::Json& document) {
    const auto match = Match::Json::MatchJsonCodec::FromDocument(document);
    ASSERT_EQ(match.players.size(), 2U);
    const int width = match.Width();
    const int depth = match.Depth();
    ASSERT_EQ(static_cast<int>(match.tokens.size()), 2 * width);
    for (const auto& [playerId, player] : match.players) {
        for (int n = 0; n < width; ++n) {
            const auto* token = match.tokens.Find(playerId + "-" + std::to_string(n));
            ASSERT_NE(token, nullptr) << playerId << "-" << n;
            EXPECT_EQ((*token)->playerId, playerId);
            EXPECT_EQ((*token)->positionX, player.isFirst ? n : width - 1 - n);
            EXPECT_EQ((*token)->positionZ, player.isFirst ? 0 : depth - 1);
            EXPECT_EQ((*token)->positionY, 0);
            EXPECT_EQ((*token)->moveType, player.tokenMoveType);
        }
    }
    std::set<std::pair<int, int>> squares;
    for (const auto& obstacle : match.obstacles) {
        EXPECT_GE(obstacle->positionZ, 1);
        EXPECT_LE(obstacle->positionZ, depth - 2);
        EXPECT_FALSE(match.players.Contains(obstacle->playerId));
        EXPECT_TRUE(squares.insert({obstacle->positionX, obstacle->positionZ}).second);
    }
    EXPECT_TRUE(Game::Creation::StartPositionRule::BothSidesCanMove(match));
}

}  // namespace Zelbar::Backend::Tests::CreatedMatchChecks
