/*
 * Checks the access rules and write validators from the client's side. Documents are seeded
 * through the server fixture, which is not bound by the clients' rights, and then the clients
 * white, black and watcher read, write, query or delete them. The tests compare the returned code,
 * where "ok" means accepted, and often read the document back to see what the store kept. A seeded
 * document is awaited through a client that may read it where later steps rely on its being there.
 */
#include "Game/Rules/tests/RulesTest.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Game::Rules::Tests {
namespace {

class GameDocumentsTest : public RulesTest {
protected:
    // ASSERT_TRUE returns from this helper only, so a failed put is reported but the calling test
    // runs on. The macro also needs a function returning void.
    void PutDocument(const std::string& collection, const std::string& id,
                     const Store::Json& data) const {
        ASSERT_TRUE(Backend::Tests::MatchFixtures::Put(*server, collection, id, data));
    }

    // A profile as the backend keeps it, visible to its owner.
    Store::Json PutProfile(const std::unique_ptr<GameClient>& player) const {
        // The owner's wait ends once the profile can be read, so updates that follow do not run
        // ahead of it. EXPECT_TRUE is used since this helper returns a value.
        Store::Json profile = {{"id", player->Id()}, {"name", "Ann"}, {"karma", 0}};
        PutDocument("players", player->Id(), profile);
        EXPECT_TRUE(player->AwaitDocument("players", player->Id(),
                                          [](const Store::Json&) { return true; }));
        return profile;
    }

    // A match that white has just won with a goal entry.
    Store::Json WonMatch() const {
        auto match = NewMatch();
        // The token is set at y 1, z 5 by hand so that a single move can take it into the goal.
        // That move is then sent as white's own update, so the win is produced through the match
        // write rule and not seeded.
        auto& token = *match.tokens.At(TokenOf(white, 0));
        token.positionY = 1;
        token.positionZ = 5;
        const auto document = Put(match);
        EXPECT_EQ(white->Update("matches", document["id"],
                                HonestMove::IntoGoal(document, TokenOf(white, 0), 30.0)),
                  "ok");
        return Current(document["id"]);
    }

    // The winner is Json and not a string so that a draw can be reported with null.
    static Store::Json Report(const std::string& id, const Store::Json& winner) {
        return {{"id", id}, {"winner", winner}};
    }
};

TEST_F(GameDocumentsTest, APlayerChangesOnlyTheKarmaOfItsOwnProfile) {
    const auto profile = PutProfile(white);
    PutProfile(black);
    const std::string id = white->Id();
    EXPECT_EQ(white->Update("players", id, {{"karma", 1}}), "ok") << white->LastError();
    EXPECT_EQ(white->Update("players", id, {{"karma", 2.0}}), "ok") << white->LastError();
    // The cases run one after another on a profile whose karma is 2.0, and a refused update has to
    // leave it so. 4294967296 is 2 to the power of 32, which would become 0 if it were cut to 32
    // bits. In the last case karma 3 is valid by itself, so the refusal comes from the added
    // member.
    const struct {
        const char* name;
        Store::Json updates;
        const char* code;
    } refused[] = {
        {"negative", {{"karma", -1}}, "invalid-value"},
        {"a fraction", {{"karma", 2.5}}, "invalid-value"},
        {"a text", {{"karma", "3"}}, "invalid-value"},
        {"beyond 32 bits", {{"karma", 4294967296LL}}, "invalid-value"},
        {"removed", {{"karma", {{"$delete", true}}}}, "invalid-value"},
        {"the name", {{"name", "Bob"}}, "permission-denied"},
        {"karma with a new member", {{"karma", 3}, {"rating", 9999}}, "unknown-field"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(white->Update("players", id, c.updates), c.code) << white->LastError();
    }
    // The value 5 would be accepted from the owner, so it is the caller that is refused here.
    EXPECT_EQ(black->Update("players", id, {{"karma", 5}}), "permission-denied");
    // Still the value of the second accepted update: neither the refused cases nor black's attempt
    // left a trace. JSON numbers compare by value, so 2.0 here and 2 below both match.
    EXPECT_EQ(white->Get("players", id)["karma"], 2.0);
    EXPECT_EQ(white->Call("v1_playerLookupOrCreate").data["karma"], 2)
        << "the karma the rule let in is the karma the profile shows";
    EXPECT_EQ(black->Get("players", id), nullptr) << "another player's profile is not readable";
    EXPECT_EQ(white->Delete("players", id), "permission-denied");
    // No profile was put for the watcher, so this set would have to create one.
    EXPECT_EQ(watcher->Set("players", watcher->Id(), profile), "permission-denied")
        << "profiles are created by the backend";
}

TEST_F(GameDocumentsTest, APlayerReportsTheEndThatTheMoveDecided) {
    const auto match = WonMatch();
    const std::string id = match["id"];
    // The content of this report is right, so it is refused for its sender, who does not play in
    // the match. The next reports come from a player and each has one thing wrong: the winner, the
    // id or an extra member.
    EXPECT_EQ(watcher->Set("endedMatches", id, Report(id, white->Id())), "permission-denied");
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, black->Id())), "wrong-winner");
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, nullptr)), "wrong-winner");
    EXPECT_EQ(white->Set("endedMatches", id, Report("another", white->Id())), "invalid-value");
    EXPECT_EQ(
        white->Set("endedMatches", id, {{"id", id}, {"winner", white->Id()}, {"ratingNew", 3000}}),
        "invalid-value");
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, white->Id())), "ok") << white->LastError();

    // The backend closes the match; the client's retry of the same report must still succeed.
    auto closed = match;
    closed["isEnded"] = true;
    closed["endedAt"] = {{"$timestamp", "2024-05-01T10:10:00.000Z"}};
    Put(closed);
    // Without this wait the retry could reach the server while the match still reads as open, and
    // the case of a closed match would go untested.
    ASSERT_TRUE(white->AwaitDocument(
        "matches", id, [](const Store::Json& data) { return data["isEnded"] == true; }));
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, white->Id())), "ok") << white->LastError();
    // The loser may send the report as well, as long as it names the same winner as the match.
    EXPECT_EQ(black->Set("endedMatches", id, Report(id, white->Id())), "ok");
    EXPECT_EQ(white->Delete("endedMatches", id), "permission-denied");
    EXPECT_EQ(watcher->Get("endedMatches", id), Report(id, white->Id()));
}

TEST_F(GameDocumentsTest, NoReportForAMatchThatIsNotDecided) {
    const auto match = Put(NewMatch());
    const std::string id = match["id"];
    // A named winner and a null one get the same code, so an open match is not taken for a draw
    // when the report says null.
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, white->Id())), "match-undecided");
    EXPECT_EQ(white->Set("endedMatches", id, Report(id, nullptr)), "match-undecided");
    EXPECT_EQ(white->Set("endedMatches", "no-such-match", Report("no-such-match", nullptr)),
              "not-found");

    auto drawn = NewMatch();
    // The flag is seeded directly, with no moves played. It makes the match a decided one without
    // a winner, so naming white is wrong and null is right.
    drawn.isRepetition = true;
    const auto draw = Put(drawn);
    EXPECT_EQ(black->Set("endedMatches", draw["id"], Report(draw["id"], white->Id())),
              "wrong-winner");
    EXPECT_EQ(black->Set("endedMatches", draw["id"], Report(draw["id"], nullptr)), "ok");
}

TEST_F(GameDocumentsTest, SignedInPlayersReadTheGamesPublicCollections) {
    auto roomMatch = NewMatch();
    roomMatch.roomId = "12345";
    roomMatch.type = "room";
    Put(roomMatch);
    // Matches carry no list right, yet this query succeeds because it asks for one room id. The
    // watcher does not play in the match it finds.
    const auto found = watcher->Protocol().Request(
        "query",
        {{"collection", "matches"}, {"where", {{{"field", "roomId"}, {"value", "12345"}}}}});
    ASSERT_EQ(ErrorCode(found), "ok");
    EXPECT_EQ(found["result"]["documents"].size(), 1U);

    PutDocument("connectionChecks", "c1",
                {{"matchId", "c1"}, {"players", {{white->Id(), {{"isUnstable", false}}}}}});
    PutDocument("recordSeasons/4/recordTypes/standard/records", white->Id(), {{"win", 1}});
    PutDocument("rankingSeasons/4/rankingTypes/standard/rankings", "r1", {{"n", 1}});
    PutDocument("rankingSeasons/4/rankingTypes/standard/rankings/r1/rankingPlayers", "p1",
                {{"rank", 1}});
    auto& client = watcher->Protocol();
    // White is listed under players and can therefore wait for the document. Once it is there, the
    // watcher's refusal below is about rights and not about a missing document.
    EXPECT_TRUE(
        white->AwaitDocument("connectionChecks", "c1", [](const Store::Json&) { return true; }));
    const auto get = [&](const std::string& collection, const std::string& id) {
        return ErrorCode(client.Request("get", Key(collection, id)));
    };
    const auto list = [&](const std::string& collection) {
        return ErrorCode(client.Request("query", {{"collection", collection}}));
    };
    EXPECT_EQ(get("recordSeasons/4/recordTypes/standard/records", white->Id()), "ok");
    EXPECT_EQ(get("connectionChecks", "c1"), "permission-denied") << "only its players read it";
    // The same records were just read by id, which shows that reading and listing are granted
    // apart.
    EXPECT_EQ(list("recordSeasons/4/recordTypes/standard/records"), "permission-denied");
    EXPECT_EQ(list("rankingSeasons/4/rankingTypes/standard/rankings"), "ok");
    EXPECT_EQ(list("rankingSeasons/4/rankingTypes/standard/rankings/r1/rankingPlayers"), "ok");
    EXPECT_EQ(list("connectionChecks"), "permission-denied");
    // One collection the watcher cannot read and one it can even list: neither lets it create the
    // document x.
    for (const char* collection :
         {"connectionChecks", "rankingSeasons/4/rankingTypes/standard/rankings"}) {
        EXPECT_EQ(ErrorCode(client.Request(
                      "set", With(Key(collection, "x"), "data", Store::Json{{"n", 2}}))),
                  "permission-denied")
            << collection << " is read-only";
    }
}

TEST_F(GameDocumentsTest, OnlyTheOwnerReadsAndDeletesItsTicket) {
    const std::string pool = "matchTicketPools/p1/matchTickets";
    PutDocument(pool, white->Id(), {{"playerId", white->Id()}, {"matchId", nullptr}});
    ASSERT_TRUE(white->AwaitDocument(pool, white->Id(), [](const Store::Json&) { return true; }));
    // White has already seen the ticket, so null means here that black may not read it.
    EXPECT_EQ(black->Get(pool, white->Id()), nullptr);
    EXPECT_EQ(black->Delete(pool, white->Id()), "permission-denied");
    EXPECT_EQ(white->Set(pool, white->Id(), {{"playerId", white->Id()}, {"matchId", "m"}}),
              "permission-denied")
        << "tickets are written by the backend";
    // Even the owner cannot query the pool, since the grant covers reading by id and deleting
    // only.
    EXPECT_EQ(ErrorCode(white->Protocol().Request("query", {{"collection", pool}})),
              "permission-denied");
    EXPECT_EQ(white->Delete(pool, white->Id()), "ok");
    // White could read this ticket before, so null now shows that the delete took effect.
    EXPECT_EQ(white->Get(pool, white->Id()), nullptr);
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rules::Tests
