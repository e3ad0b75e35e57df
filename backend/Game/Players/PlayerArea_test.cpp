/*
 * Exercises the player functions through client calls to a running game server, then compares the
 * replies with the documents in the store. The server is started once for the suite, so the tests
 * share its store and keep apart by asking for players of their own. Refusals are checked by their
 * function code, and in several tests also by what the store or profile holds afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/LocalDateTime.h"
#include "GameTest.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Tests {
namespace {

constexpr int SoloMatchMaxBytes = 20000;

class PlayerAreaTest : public GameTest {
protected:
    static void SetUpTestSuite() {
        // Only the size limit is set; the save quota stays at its default, which the quota test
        // relies on.
        StartGame({{"soloMatches", {{"maxJsonBytes", SoloMatchMaxBytes}}}});
    }

    // Reads through the server rather than a player's connection, because players are denied saved
    // matches. A document that does not exist comes back as null.
    static Store::Json Stored(const std::string& collection, const std::string& id) {
        return MatchFixtures::Stored(*server, collection, id);
    }

    // A finished practice match between the player and the easy computer opponent, in the
    // form the device saves it.
    static Match::MatchEntity SoloMatch(const std::string& playerId) {
        // The type is left at its default, which the archive accepts as a practice match; the
        // refusal test sets another type to leave that case.
        Match::NewMatchOptions options;
        options.firstPlayerId = playerId;
        options.secondPlayerId = "Easy";
        auto match = Match::MatchFactory::NewMatch(options);
        match.winner = playerId;
        match.createdAt = match.startedAt = Zelbar::Common::LocalDateTime::Now();
        match.endedAt = Zelbar::Common::LocalDateTime::Now();
        return match;
    }

    static std::string SavedJson(const Match::MatchEntity& match) {
        return Match::Json::MatchJsonCodec::ToSavedJson(match);
    }
};

// Renames between two lookups, so that a profile created a second time would show by its default
// name or a new createdAt.
TEST_F(PlayerAreaTest, TheProfileIsCreatedOnceWithTheDefaultName) {
    auto player = Player();
    const auto first = player->Call("v1_playerLookupOrCreate");
    ASSERT_TRUE(first.ok) << first.message;
    // The whole object is compared, so the reply must not carry the timestamps that the stored
    // profile has.
    EXPECT_EQ(first.data, Store::Json({{"id", player->Id()}, {"name", "Player"}, {"karma", 0}}));
    const auto stored = Stored("players", player->Id());
    ASSERT_TRUE(stored.is_object());
    EXPECT_TRUE(stored.contains("createdAt"));
    EXPECT_TRUE(stored.contains("updatedAt"));

    ASSERT_TRUE(player->Call("v1_playerUpdateName", {{"name", "Ann"}}).ok);
    const auto second = player->Call("v1_playerLookupOrCreate");
    EXPECT_EQ(second.data["name"], "Ann") << "a second lookup must not create the profile again";
    EXPECT_EQ(Stored("players", player->Id())["createdAt"], stored["createdAt"]);
}

TEST_F(PlayerAreaTest, RenamingChecksAndTrimsTheName) {
    struct Case {
        const char* label;
        // A JSON value rather than a text, so that a number and null can be sent too.
        Store::Json name;
        const char* expected;  // nullptr: refused with invalid-argument
    };
    // The limit of 16 counts characters, not bytes: the 16 kana take 48 bytes in UTF-8 and pass,
    // while 17 ASCII letters fail. A zero-width joiner is accepted between two emoji but not at
    // the end of a name.
    const std::vector<Case> cases = {
        {"trimmed", "  Ann Lee \t", "Ann Lee"},
        {"16 multi-byte characters", "ひらがなひらがなひらがなひらがな",
         "ひらがなひらがなひらがなひらがな"},
        {"emoji joined by zero-width joiners", "\U0001F468\u200D\U0001F469",
         "\U0001F468\u200D\U0001F469"},
        {"empty", "", nullptr},
        {"only spaces", "   ", nullptr},
        {"17 characters", "abcdefghijklmnopq", nullptr},
        {"17 multi-byte characters", "ひらがなひらがなひらがなひらがなひ", nullptr},
        {"control character", "Ann\u0007Lee", nullptr},
        {"line feed inside", "Ann\nLee", nullptr},
        {"right-to-left override", "Ann\u202ELee", nullptr},
        {"dangling zero-width joiner", "Ann\u200D", nullptr},
        {"not a text", 42, nullptr},
        {"null", nullptr, nullptr},
    };
    auto player = Player();
    ASSERT_TRUE(player->Call("v1_playerLookupOrCreate").ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Read anew for each case, since accepted names change the profile. A refused case must
        // leave the name of the last accepted one.
        const auto before = player->Call("v1_playerLookupOrCreate").data["name"];
        const auto result = player->Call("v1_playerUpdateName", {{"name", c.name}});
        if (c.expected != nullptr) {
            ASSERT_TRUE(result.ok) << result.message;
            EXPECT_EQ(result.data["name"], c.expected);
            EXPECT_EQ(result.data["id"], player->Id());
            EXPECT_EQ(Stored("players", player->Id())["name"], c.expected);
        } else {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.functionCode, "invalid-argument");
            EXPECT_FALSE(result.message.empty());
            EXPECT_EQ(player->Call("v1_playerLookupOrCreate").data["name"], before);
        }
    }
}

// Renaming alone must create a full profile with karma 0, and the lookup after it must not put the
// default name back.
TEST_F(PlayerAreaTest, RenamingBeforeTheFirstLookupCreatesTheProfile) {
    auto player = Player();
    const auto result = player->Call("v1_playerUpdateName", {{"name", "Early"}});
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.data, Store::Json({{"id", player->Id()}, {"name", "Early"}, {"karma", 0}}));
    EXPECT_EQ(player->Call("v1_playerLookupOrCreate").data["name"], "Early");
}

TEST_F(PlayerAreaTest, AFinishedSoloMatchIsStoredForThePlayer) {
    auto player = Player();
    const auto match = SoloMatch(player->Id());
    const auto result = player->Call("v1_soloMatchSaveMatch", {{"matchJson", SavedJson(match)}});
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.data["message"].is_string());

    // The document id joins player id and match id, so saves by two players do not meet even under
    // the same match id.
    const auto documentId = player->Id() + "_" + match.id;
    const auto stored = Stored("soloMatches", documentId);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["playerId"], player->Id());
    EXPECT_EQ(stored["matchId"], match.id);
    EXPECT_TRUE(stored["savedAt"].contains("$timestamp"));
    EXPECT_EQ(stored["match"]["winner"], player->Id());
    EXPECT_EQ(stored["match"]["players"].size(), 2U);
    EXPECT_EQ(stored["match"]["tokens"].size(), match.tokens.size());
    EXPECT_FALSE(stored["match"].contains("TokensMap"));
    EXPECT_TRUE(stored["match"]["startedAt"].contains("$timestamp"))
        << "device date-times are kept as store timestamps";

    // Only the backend reads or writes saved matches.
    EXPECT_TRUE(player->Get("soloMatches", documentId).is_null());
    // Set returns the error code as text, so the denial itself is compared.
    EXPECT_EQ(player->Set("soloMatches", documentId, {{"playerId", player->Id()}}),
              "permission-denied");
}

// The default quota: 120 saves a period per account.
TEST_F(PlayerAreaTest, OneAccountSavesAtMostItsQuotaOfSoloMatches) {
    auto saver = Player();
    std::vector<int> ids;
    std::vector<std::string> matchIds;
    // Five requests more than the quota of 120. They are all posted before the first reply is
    // awaited, so the quota has to hold while saves are queued up.
    for (int i = 0; i < 125; ++i) {
        const auto match = SoloMatch(saver->Id());
        matchIds.push_back(match.id);
        ids.push_back(saver->Protocol().Post(
            "call",
            {{"name", "v1_soloMatchSaveMatch"}, {"params", {{"matchJson", SavedJson(match)}}}}));
    }
    std::vector<std::string> codes;
    for (const int id : ids) {
        // Replies are fetched by request id, which keeps codes in the order of sending.
        const auto reply = saver->Protocol().AwaitReply(id);
        codes.push_back(reply.value("ok", false) ? "ok" : reply["error"].value("functionCode", ""));
    }
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "ok"), 120);
    // Index 119 is the 120th request, the last one inside the quota.
    EXPECT_EQ(codes[119], "ok");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "quota-exceeded"), 5);
    EXPECT_TRUE(Stored("soloMatches", saver->Id() + "_" + matchIds.back()).is_null())
        << "a refused save stores nothing";

    // A second player can still save, which shows that the quota used up above belongs to the
    // account.
    auto other = Player();
    EXPECT_TRUE(
        other->Call("v1_soloMatchSaveMatch", {{"matchJson", SavedJson(SoloMatch(other->Id()))}}).ok)
        << "another player of the address saves on";
}

TEST_F(PlayerAreaTest, SavingRefusesWhatIsNotTheCallersFinishedSoloMatch) {
    auto player = Player();
    auto other = Player();
    // Each altered match starts from a valid one and changes a single thing, so the refusal can be
    // put down to that change.
    auto unfinished = SoloMatch(player->Id());
    unfinished.winner.reset();
    auto online = SoloMatch(player->Id());
    online.type = "standard";
    // Small as a text, but every empty move record is written out in full when stored.
    auto swelling = Store::Json::parse(SavedJson(SoloMatch(player->Id())));
    swelling["records"] = Store::Json::array();
    // An empty record adds at most three bytes, "{}" and a comma, so the loop stops between 19900
    // and 19902 bytes: under the limit of 20000 as a text, over it once the records are written
    // out.
    while (swelling.dump().size() < SoloMatchMaxBytes - 100) {
        swelling["records"].push_back(Store::Json::object());
    }
    // Ids become member names of the stored match: one with a dot would pass for a path.
    const auto withSpectator = [&](const std::string& id) {
        auto saved = Store::Json::parse(SavedJson(SoloMatch(player->Id())));
        // The id is both member name and playerId, so the entry is consistent and only the form of
        // the id is wrong.
        saved["spectators"] = {{id, {{"playerId", id}}}};
        return saved.dump();
    };
    struct Case {
        const char* label;
        Store::Json matchJson;
        const char* code;
    };
    // The oversized text has 20001 bytes, one above the limit. Another player's match is the one
    // case answered with permission-denied; the rest are invalid arguments.
    const std::vector<Case> cases = {
        {"not JSON", "{\"id\": ", "invalid-argument"},
        {"not an object", "[1, 2]", "invalid-argument"},
        {"a member of the wrong type", R"({"id": "m", "players": 3})", "invalid-argument"},
        {"too large", std::string(SoloMatchMaxBytes + 1, ' '), "invalid-argument"},
        {"too large once stored", swelling.dump(), "invalid-argument"},
        {"someone else's match", SavedJson(SoloMatch(other->Id())), "permission-denied"},
        {"not finished", SavedJson(unfinished), "invalid-argument"},
        {"not a practice match", SavedJson(online), "invalid-argument"},
        {"not a text", 7, "invalid-argument"},
        {"a spectator id with a dot", withSpectator("a.b"), "invalid-argument"},
        {"a spectator id with a reserved $", withSpectator("$where"), "invalid-argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = player->Call("v1_soloMatchSaveMatch", {{"matchJson", c.matchJson}});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.functionCode, c.code) << result.message;
        EXPECT_FALSE(result.message.empty());
    }
    // Many cases share the code invalid-argument, so the message has to show that the stored size,
    // and below it the dot in the id, caused the refusal.
    EXPECT_THAT(player->Call("v1_soloMatchSaveMatch", {{"matchJson", swelling.dump()}}).message,
                testing::HasSubstr("larger"));
    EXPECT_THAT(
        player->Call("v1_soloMatchSaveMatch", {{"matchJson", withSpectator("a.b")}}).message,
        testing::HasSubstr("holds a dot"));
    // A refused save must leave no document behind.
    EXPECT_TRUE(Stored("soloMatches", player->Id() + "_" + unfinished.id).is_null());
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
