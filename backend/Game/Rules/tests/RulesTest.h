#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "MatchFixtures.h"
#include "OnlineMoveWriter.h"

namespace Zelbar::Backend::Game::Rules::Tests {

using Backend::Tests::GameClient;

// One move of a planned game: the mover's token to the square (x, z), with timeLeft after it.
struct PlannedMove {
    GameClient* mover;
    std::string token;
    int x, z;
    double timeLeft;
};

// A real server with two signed-in players, "white" (moves first) and "black", and matches
// between them put into the store the way the backend leaves them.
class RulesTest : public Backend::Tests::GameTest {
protected:
    static void SetUpTestSuite() { StartGame(Store::Json::object()); }

    void SetUp() override {
        white = Player();
        black = Player();
        watcher = Player();
    }

    // A fresh standard match, both players joined and ready, white to move, one minute each.
    Match::MatchEntity NewMatch() const {
        Match::NewMatchOptions options;
        options.firstPlayerId = white->Id();
        options.secondPlayerId = black->Id();
        options.type = "standard";
        options.timeLimit = 60;
        auto match = Match::MatchFactory::NewMatch(options);
        match.turnCount = 1;  // as the backend creates matches
        match.createdAt = {{"$timestamp", "2024-05-01T10:00:00.000Z"}};
        match.startedAt = {{"$timestamp", "2024-05-01T10:00:05.000Z"}};
        return match;
    }

    static std::string TokenOf(const std::unique_ptr<GameClient>& player, int index) {
        return player->Id() + "-" + std::to_string(index);
    }

    // Writes the document with the operator's command and waits until clients see it.
    Store::Json Put(const Store::Json& document) const {
        const std::string id = document["id"];
        EXPECT_TRUE(Backend::Tests::MatchFixtures::Put(*server, "matches", id, document));
        const auto seen = white->AwaitDocument("matches", id, [&](const Store::Json& data) {
            return data.value("turnCount", -1) == document.value("turnCount", -2) &&
                   data["records"].size() == document["records"].size() &&
                   data["players"] == document["players"] && data["tokens"] == document["tokens"];
        });
        EXPECT_TRUE(seen.has_value()) << "the server never saw match " << id;
        return seen.value_or(Store::Json());
    }
    Store::Json Put(const Match::MatchEntity& match) const {
        return Put(Match::Json::MatchJsonCodec::ToDocument(match));
    }

    Store::Json Current(const std::string& matchId) const { return white->Get("matches", matchId); }

    // Plays the moves one after the other as honest clients; the match after the last.
    Store::Json Play(Store::Json document, const std::vector<PlannedMove>& moves) const;

    std::unique_ptr<GameClient> white;
    std::unique_ptr<GameClient> black;
    std::unique_ptr<GameClient> watcher;  // signed in, plays in none of the matches
};

// The update an honest online client writes for a move of the player to move, made with the
// core's rules: previousMovedToken, its timeLeft, records, tokens, turnCount + 1, and the
// outcome (isRepetition, or winner and isPerfectGame, or turnPlayerId). Fails the test when the
// move is not legal.
class HonestMove {
public:
    static Store::Json Update(const Store::Json& document, const std::string& tokenId, int x, int z,
                              double timeLeft) {
        return Make(document, tokenId, false, x, z, timeLeft);
    }
    static Store::Json IntoGoal(const Store::Json& document, const std::string& tokenId,
                                double timeLeft) {
        return Make(document, tokenId, true, 0, 0, timeLeft);
    }

private:
    static Store::Json Make(const Store::Json& document, const std::string& tokenId, bool goal,
                            int x, int z, double timeLeft) {
        using Match::Json::MatchJsonCodec;
        auto match = MatchJsonCodec::FromDocument(document);
        const auto move = Match::MatchRules::FindLegalMove(match, tokenId, goal, x, z);
        EXPECT_TRUE(move.has_value()) << tokenId << " has no such legal move";
        if (!move) {
            return Store::Json::object();
        }
        return Backend::Tests::OnlineMoveWriter::UpdateFor(document, *move,
                                                           static_cast<float>(timeLeft));
    }
};

inline Store::Json RulesTest::Play(Store::Json document,
                                   const std::vector<PlannedMove>& moves) const {
    const std::string id = document["id"];
    for (const auto& move : moves) {
        const auto update = HonestMove::Update(document, move.token, move.x, move.z, move.timeLeft);
        EXPECT_EQ(move.mover->Update("matches", id, update), "ok") << move.mover->LastError();
        document = Current(id);
    }
    return document;
}

}  // namespace Zelbar::Backend::Game::Rules::Tests
