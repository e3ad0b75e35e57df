/*
 * Tests both JSON forms of a match, mostly by writing, reading and comparing. FinishedMatch plays
 * a fixed game through MatchRules, and its saved text is held against a fixture and read back. The
 * smaller tests build a match with MatchBuilder or parse a literal document, then check a rule
 * such as null handling, member order or error paths. The last test covers EndedMatchEntity, which
 * has its own document form. A change to the saved bytes needs a matching change to the fixture.
 */
#include "Match/Json/MatchJsonCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Online/EndedMatchEntity.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Json {
namespace {

using Zelbar::Common::DecodeError;
using Zelbar::Common::Json;

// A file that cannot be opened gives an empty text, not an error, which is why the caller checks
// for emptiness. Binary mode keeps line endings as stored.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ZELBAR_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A short solo-style match that white wins by a goal entry, with fixed id and times.
MatchEntity FinishedMatch() {
    auto match = MatchFactory::NewMatch({.boardType = "5x6",
                                         .firstPlayerId = "player1",
                                         .secondPlayerId = "Easy",
                                         .timeLimit = 120});
    // The byte comparison needs an id and times that do not vary from run to run. The first two
    // timestamps also differ in their number of fraction digits, seven and one.
    match.id = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    match.createdAt = "2026-12-22T21:04:12.1234567+01:00";
    match.startedAt = "2026-12-22T21:04:12.5+01:00";
    match.players.At("Easy").name = "Easy Zelbar Bot";
    match.players.At("Easy").timeLeft = 999.0F;
    // The players alternate, with six moves for player1 and five for Easy. The last entry is the
    // only one with its flag set, and it wins the match.
    const std::vector<MoveEntity> moves = {
        {"player1-2", false, 2, 0, 1}, {"Easy-2", false, 2, 0, 4},    {"player1-2", false, 2, 0, 2},
        {"Easy-2", false, 2, 0, 3},    {"player1-2", false, 2, 1, 3}, {"Easy-1", false, 3, 0, 4},
        {"player1-2", false, 2, 0, 4}, {"Easy-1", false, 3, 0, 3},    {"player1-2", false, 2, 0, 5},
        {"Easy-0", false, 4, 0, 4},    {"player1-2", true, 2, 0, 5},
    };
    float clock = 120.0F;
    for (const auto& move : moves) {
        const bool human = match.turnPlayerId == "player1";
        // Six moves at 2.25 take the clock from 120 to 106.5. These values are exact in binary, so
        // the saved text shows no rounding.
        clock -= human ? 2.25F : 0.0F;
        MatchRules::ApplyMove(match, move, human ? clock : 999.0F);
    }
    match.endedAt = "2026-12-22T21:06:00+01:00";
    return match;
}

TEST(SavedJsonTest, PinsTheBytesOfAFinishedMatch) {
    const auto match = FinishedMatch();
    ASSERT_EQ(match.winner, "player1");
    const std::string expected = ReadFixture("finished-match.json");
    ASSERT_FALSE(expected.empty()) << "fixture missing";
    // The fixture ends with a newline, which ToSavedJson does not write.
    EXPECT_EQ(MatchJsonCodec::ToSavedJson(match) + "\n", expected);
}

TEST(SavedJsonTest, ReadingBackGivesTheSameRecord) {
    const auto match = FinishedMatch();
    const auto text = MatchJsonCodec::ToSavedJson(match);
    const auto read = MatchJsonCodec::FromSavedJson(text);
    // Comparing the texts covers every saved member, and also shows that timestamps already in
    // local form are left unchanged by a second conversion.
    EXPECT_EQ(MatchJsonCodec::ToSavedJson(read), text);
    // This is insertion order, not key order: sorting would put Easy-0 ahead of player1-0.
    EXPECT_EQ(read.tokens.EntryAt(0).first, "player1-0");
    EXPECT_EQ(read.tokens.EntryAt(1).first, "Easy-0");
    EXPECT_EQ(read.records.size(), 11U);
    EXPECT_EQ(read.players.At("player1").timeLeft, match.players.At("player1").timeLeft);
}

TEST(SavedJsonTest, ADrawnMatchWritesNullWinnerEmptyObstaclesAndTokensMapLast) {
    auto match = Testing::MatchBuilder().Token("w-0", "white", 0, 0, 2).Build();
    match.isRepetition = true;
    const auto json = MatchJsonCodec::Parse(MatchJsonCodec::ToSavedJson(match));
    EXPECT_TRUE(json.at("winner").is_null());
    EXPECT_EQ(json.at("obstacles"), Json::array());
    EXPECT_TRUE(json.at("isRepetition").get<bool>());
    EXPECT_EQ(std::prev(json.end()).key(), "TokensMap");
    // The indices are column 0, row 2, bottom of the stack: the last coordinate given to the
    // builder picks the row.
    EXPECT_EQ(json.at("TokensMap")[0][2][0].at("id"), "w-0");
    EXPECT_EQ(json.at("TokensMap").size(), 5U);
    EXPECT_EQ(json.at("TokensMap")[0].size(), 6U);
}

TEST(SavedJsonTest, FloatsAreWrittenShortestWithAFractionAlways) {
    auto match = Testing::MatchBuilder().Build();
    const struct {
        float value;
        const char* text;
    } cases[] = {{999.0F, "999.0"}, {0.1F, "0.1"}, {57.3F, "57.3"}, {0.0F, "0.0"}, {3.99F, "3.99"}};
    for (const auto& c : cases) {
        match.players.At("white").timeLeft = c.value;
        const auto text = MatchJsonCodec::ToSavedJson(match);
        // The key in front and the comma behind pin the whole number, so 0.10000000149 would not
        // match "0.1". The comma is there because isJoined follows timeLeft.
        EXPECT_NE(text.find(std::string("\"timeLeft\":") + c.text + ","), std::string::npos)
            << c.text;
    }
}

TEST(SavedJsonTest, StoredTimestampsAreWrittenAsLocalTexts) {
    auto match = Testing::MatchBuilder().Build();
    match.createdAt = 1'700'000'000'000;  // milliseconds, as a store may hand it over
    const auto json = MatchJsonCodec::Parse(MatchJsonCodec::ToSavedJson(match));
    ASSERT_TRUE(json.at("createdAt").is_string());
    // This moment lies well inside 2023, so the year is the same in every time zone.
    EXPECT_EQ(json.at("createdAt").get<std::string>().substr(0, 4), "2023");
    EXPECT_TRUE(json.at("endedAt").is_null());
}

TEST(DocumentJsonTest, UnknownMembersAreIgnoredAndMissingOnesKeepDefaults) {
    // With b-0 listed before a-0, a reader that sorted its keys would fail the order check below.
    // The whole number 12 must also be accepted for the float timeLeft.
    const auto match = MatchJsonCodec::FromDocument(Json::parse(R"({
        "id": "m1", "boardType": "6x7", "somethingNew": {"a": 1}, "TokensMap": [[[]]],
        "tokens": {"b-0": {"id": "b-0", "positionX": 1, "extra": true},
                   "a-0": {"id": "a-0", "positionZ": 6}},
        "players": {"b": {"playerId": "b", "timeLeft": 12}}
    })"));
    EXPECT_EQ(match.id, "m1");
    EXPECT_EQ(match.season, 0);
    EXPECT_FALSE(match.winner);
    EXPECT_FALSE(match.spectators);
    EXPECT_TRUE(match.createdAt.is_null());
    EXPECT_EQ(match.tokens.EntryAt(0).first, "b-0");  // the order the document gave
    EXPECT_EQ(match.tokens.At("a-0")->positionZ, 6);
    EXPECT_EQ(match.players.At("b").timeLeft, 12.0F);
}

TEST(DocumentJsonTest, TimestampsPassThroughUntouched) {
    auto match = Testing::MatchBuilder().Build();
    // This timestamp is an object rather than a text or a number, so it survives only if neither
    // direction interprets it.
    match.startedAt = Json::parse(R"({"seconds": 1, "nanoseconds": 2})");
    const auto read = MatchJsonCodec::FromDocument(MatchJsonCodec::ToDocument(match));
    EXPECT_EQ(read.startedAt, match.startedAt);
    EXPECT_FALSE(MatchJsonCodec::ToDocument(match).contains("TokensMap"));
}

TEST(DocumentJsonTest, SpectatorsRoundTrip) {
    auto match = Testing::MatchBuilder().Build();
    match.spectators.emplace();
    match.spectators->Set("s1", SpectatorEntity{"s1"});
    const auto read = MatchJsonCodec::FromDocument(MatchJsonCodec::ToDocument(match));
    ASSERT_TRUE(read.spectators);
    EXPECT_EQ(read.NumOfSpectators(), 1);
}

// A stored document may hold null where the game writes a text; passing it through the core must
// not turn the null into "" (nor "" into null).
TEST(DocumentJsonTest, NullAndEmptyTextsComeBackAsTheyWereStored) {
    const Json original =
        MatchJsonCodec::ToDocument(Testing::MatchBuilder().Token("w-0", "white", 0, 0, 2).Build());
    const std::vector<Json::json_pointer> members = {
        Json::json_pointer("/id"),
        Json::json_pointer("/type"),
        Json::json_pointer("/turnPlayerId"),
        Json::json_pointer("/boardType"),
        Json::json_pointer("/players/white/name"),
        Json::json_pointer("/players/black/playerId"),
    };
    for (const auto& member : members) {
        // Assigning through an unknown pointer would add a member, so a misspelt one is caught
        // here instead of testing nothing.
        ASSERT_TRUE(original.contains(member)) << member;
        for (const Json& stored : {Json(nullptr), Json("")}) {
            Json document = original;
            document[member] = stored;
            const auto match = MatchJsonCodec::FromDocument(document);
            EXPECT_EQ(MatchJsonCodec::ToDocument(match), document) << member << " = " << stored;
            // Clone has to carry the null state as well, or a copied match would write "" for a
            // stored null.
            EXPECT_EQ(MatchJsonCodec::ToDocument(match.Clone()), document) << member;
        }
    }
}

TEST(DocumentJsonTest, ANullTextReadsAsEmptyForTheRules) {
    auto document = MatchJsonCodec::ToDocument(Testing::MatchBuilder().Build());
    document["turnPlayerId"] = nullptr;
    const auto match = MatchJsonCodec::FromDocument(document);
    EXPECT_TRUE(match.turnPlayerId.IsNull());
    // A null compares equal to "" and counts as empty, so code that only compares ids needs no
    // null case; IsNull tells the two apart.
    EXPECT_EQ(match.turnPlayerId, "");
    EXPECT_TRUE(match.turnPlayerId.empty());
    auto assigned = match;
    assigned.turnPlayerId = "white";
    EXPECT_FALSE(assigned.turnPlayerId.IsNull());
    EXPECT_EQ(MatchJsonCodec::ToDocument(assigned)["turnPlayerId"], "white");
}

TEST(DocumentJsonTest, WrongTypesFailNamingTheMember) {
    // Expected names with inner quotes come from JsonReader::Fail, which quotes the path. The bare
    // ones come from the constructor, which names a value that is not an object without quotes.
    // 3000000000 is above the limit of 2147483647, and 4.5 has a fraction.
    const struct {
        const char* document;
        const char* member;
    } cases[] = {
        {R"([1, 2])", "The match"},
        {R"({"season": "4"})", "\"season\""},
        {R"({"season": 4.5})", "\"season\""},
        {R"({"season": 3000000000})", "\"season\""},
        {R"({"isEnded": 1})", "\"isEnded\""},
        {R"({"winner": 5})", "\"winner\""},
        {R"({"turnPlayerId": 5})", "\"turnPlayerId\""},
        {R"({"boardType": ["5x6"]})", "\"boardType\""},
        {R"({"players": {"p": {"name": false}}})", "\"players.p.name\""},
        {R"({"tokens": [1]})", "\"tokens\""},
        {R"({"tokens": {"t": 3}})", "tokens.t"},
        {R"({"tokens": {"t": null}})", "tokens.t"},
        {R"({"tokens": {"t": {"positionX": "1"}}})", "\"tokens.t.positionX\""},
        {R"({"players": {"p": {"timeLeft": true}}})", "\"players.p.timeLeft\""},
        {R"({"records": [{"tokenTo": 7}]})", "records[0].tokenTo"},
        {R"({"obstacles": {"o": 1}})", "\"obstacles\""},
        {R"({"spectators": {"s": {"playerId": 2}}})", "\"spectators.s.playerId\""},
        {R"({"previousMovedToken": "t"})", "previousMovedToken"},
    };
    for (const auto& c : cases) {
        try {
            MatchJsonCodec::FromDocument(Json::parse(c.document));
            // Reached only if no exception came; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.document;
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos)
                << e.what() << " for " << c.document;
        }
    }
}

TEST(DocumentJsonTest, MalformedTextIsADecodeError) {
    // An empty text is not valid JSON either, and "nul" is a cut-off literal.
    for (const char* text : {"", "{", "{\"id\": }", "nul"}) {
        EXPECT_THROW(MatchJsonCodec::FromSavedJson(text), DecodeError) << text;
    }
}

TEST(EndedMatchEntityTest, RoundTripsAndKeepsANullWinner) {
    const Online::EndedMatchEntity draw{"m1", std::nullopt};
    // The winner of a draw is written as an explicit null, and the exact text also pins id before
    // winner.
    EXPECT_EQ(draw.ToDocument().dump(), R"({"id":"m1","winner":null})");
    EXPECT_EQ(Online::EndedMatchEntity::FromDocument(draw.ToDocument()), draw);
    const Online::EndedMatchEntity won{"m2", "p"};
    EXPECT_EQ(Online::EndedMatchEntity::FromDocument(won.ToDocument()), won);
}

}  // namespace
}  // namespace Zelbar::Match::Json
