/*
 * Tests the writes to a match that are not moves: joining, getting ready, invalidating,
 * spectating, creating and deleting, and what a closed match still takes. Each test stores a match
 * with Put, sends updates as white, black, the watcher or a further player, and checks the
 * returned code and often the stored document too. Most refusals go through ExpectRefused, which
 * compares against a document the test hands in, so after an accepted write the tests fetch it
 * again with Current.
 */
#include "Game/Rules/tests/RulesTest.h"

namespace Zelbar::Backend::Game::Rules::Tests {
namespace {

class MatchWritesTest : public RulesTest {
protected:
    // Builds the dotted key that addresses one member of a player's entry, so an update can leave
    // the rest of the entry out.
    std::string Path(const std::unique_ptr<GameClient>& player, const char* member) const {
        return "players." + player->Id() + "." + member;
    }

    // Here `before` serves twice: it names the match by its id and it is the content expected
    // afterwards. It must be the match as stored right now, or the second check fails even though
    // the refusal was right.
    void ExpectRefused(GameClient& client, const Store::Json& before, const Store::Json& update,
                       const std::string& code) const {
        const std::string id = before["id"];
        EXPECT_EQ(client.Update("matches", id, update), code) << client.LastError();
        EXPECT_EQ(Current(id), before);
    }

    // NewMatch comes with both flags set for both players, which other tests here rely on;
    // clearing them makes a join or a ready write a real change.
    Match::MatchEntity Unjoined() const {
        auto match = NewMatch();
        for (auto& [id, player] : match.players) {
            player.isJoined = false;
            player.canStart = false;
        }
        return match;
    }
};

TEST_F(MatchWritesTest, PlayersJoinAndGetReadyOnlyForThemselves) {
    const auto document = Put(Unjoined());
    const std::string id = document["id"];
    // The value true would be fine in both writes. They fail for who is writing: one names the
    // opponent, the other someone who is no player.
    ExpectRefused(*white, document, {{Path(black, "isJoined"), true}}, "permission-denied");
    ExpectRefused(*watcher, document, {{Path(watcher, "isJoined"), true}}, "permission-denied");
    // White may write this member, so the answer is about the value and not about permission.
    ExpectRefused(*white, document, {{Path(white, "isJoined"), "yes"}}, "invalid-value");
    // Each flag is allowed alone, but the two together are no kind of write that the classifier
    // knows.
    ExpectRefused(*white, document,
                  {{Path(white, "isJoined"), true}, {Path(white, "canStart"), true}},
                  "permission-denied");

    EXPECT_EQ(white->Update("matches", id, {{Path(white, "isJoined"), true}}), "ok");
    EXPECT_EQ(white->Update("matches", id, {{Path(white, "isJoined"), true}}), "ok")
        << "joining again changes nothing and is fine";
    // The flag goes one way only: taking a join back is a real change, and the new value is not
    // true.
    ExpectRefused(*white, Current(id), {{Path(white, "isJoined"), false}}, "invalid-value");

    ExpectRefused(*black, Current(id), {{Path(white, "canStart"), true}}, "permission-denied");
    // Black's isJoined is still false here: getting ready does not wait for the join.
    EXPECT_EQ(black->Update("matches", id, {{Path(black, "canStart"), true}}), "ok");
    EXPECT_EQ(Current(id)["players"][black->Id()]["canStart"], true);
}

TEST_F(MatchWritesTest, OnlyAPlayerMayInvalidateAndOnlyBeforeTheFirstMove) {
    const auto invalidation = Store::Json{{"isInvalid", true}, {"isEnded", true}};
    const auto fresh = Put(NewMatch());
    ExpectRefused(*watcher, fresh, invalidation, "permission-denied");
    // One of the two members alone is no invalidation, so it is refused as a write of no known
    // kind. With both present, as in the next line, a wrong type is reported as a bad value.
    ExpectRefused(*white, fresh, {{"isInvalid", true}}, "permission-denied");
    ExpectRefused(*white, fresh, {{"isInvalid", true}, {"isEnded", "true"}}, "invalid-value");
    EXPECT_EQ(black->Update("matches", fresh["id"], invalidation), "ok") << black->LastError();

    // A single accepted move is enough to rule out an invalidation, and it does not matter that
    // black, who asks for it, has not moved yet.
    auto played = Put(NewMatch());
    ASSERT_EQ(white->Update("matches", played["id"],
                            HonestMove::Update(played, TokenOf(white, 0), 0, 1, 55.0)),
              "ok");
    ExpectRefused(*black, Current(played["id"]), invalidation, "match-started");

    // Decided but not closed: a winner is set while isEnded is not, so the write still reaches the
    // invalidation rule and gets a code of its own instead of match-closed.
    auto decided = NewMatch();
    decided.winner = white->Id();
    ExpectRefused(*black, Put(decided), invalidation, "match-decided");
}

// Only writes that change nothing pass (a retry whose answer was lost); see also the late join.
TEST_F(MatchWritesTest, AClosedMatchTakesNoChangeAtAll) {
    auto ended = NewMatch();
    ended.isEnded = true;
    ended.endedAt = {{"$timestamp", "2024-05-01T10:10:00.000Z"}};
    auto invalid = NewMatch();
    invalid.isInvalid = true;
    invalid.isEnded = true;
    const auto endedDocument = Put(ended);
    for (const auto& document : {endedDocument, Put(invalid)}) {
        ExpectRefused(*white, document, {{Path(white, "canStart"), false}}, "match-closed");
        // The move is made for another, open match. That does not matter, because a closed match
        // is turned away before anything is checked as a move.
        ExpectRefused(*white, document,
                      HonestMove::Update(Put(NewMatch()), TokenOf(white, 0), 0, 1, 55.0),
                      "match-closed");
        ExpectRefused(*watcher, document,
                      {{"spectators", {{watcher->Id(), {{"playerId", watcher->Id()}}}}}},
                      "match-closed");
        // Whether a match is closed is read from the document before the write, so clearing the
        // flags in the write itself does not reopen it.
        ExpectRefused(*white, document,
                      {{"isEnded", false}, {"isInvalid", false}, {"endedAt", nullptr}},
                      "match-closed");
        const std::string id = document["id"];
        // NewMatch has isJoined set already, so this write is identical to the stored match. It
        // passes for the ended match too, without the late-join exception.
        EXPECT_EQ(white->Update("matches", id, {{Path(white, "isJoined"), true}}), "ok")
            << "a repeated join changes nothing: " << white->LastError();
        EXPECT_EQ(Current(id), document);
    }
    // On the ended match this sets isInvalid for the first time, so it is a change and no retry.
    ExpectRefused(*white, Current(endedDocument["id"]), {{"isInvalid", true}, {"isEnded", true}},
                  "match-closed");
}

// The join timer of both clients runs out at about the same time: the second invalidation, and
// the join of a client that comes late, are answered as done so that the client asks for a new
// ticket instead of giving up; neither reopens the match.
TEST_F(MatchWritesTest, AnInvalidationIsIdempotentAndALateJoinIsTaken) {
    const auto invalidation = Store::Json{{"isInvalid", true}, {"isEnded", true}};
    const auto document = Put(Unjoined());
    const std::string id = document["id"];
    // Only white joins. Black stays out so that its join further down is a real change and has to
    // take the late-join path.
    ASSERT_EQ(white->Update("matches", id, {{Path(white, "isJoined"), true}}), "ok");
    ASSERT_EQ(white->Update("matches", id, invalidation), "ok") << white->LastError();
    const auto invalidated = Current(id);
    // White repeats its own write and black sends the same one for the first time; for the rule
    // both are identical writes by a player.
    for (const auto* client : {&white, &black}) {
        EXPECT_EQ((*client)->Update("matches", id, invalidation), "ok") << (*client)->LastError();
    }
    EXPECT_EQ(Current(id), invalidated);
    EXPECT_EQ(black->Update("matches", id, {{Path(black, "isJoined"), true}}), "ok")
        << black->LastError();
    const auto joined = Current(id);
    EXPECT_EQ(joined["isInvalid"], true);
    EXPECT_EQ(joined["isEnded"], true);
    // The late join is the one exception: the same player may not get ready afterwards.
    ExpectRefused(*black, joined, {{Path(black, "canStart"), true}}, "match-closed");
    // This write changes nothing either, but the watcher is neither a player nor a registered
    // spectator of this match.
    ExpectRefused(*watcher, joined, invalidation, "match-closed");
}

TEST_F(MatchWritesTest, ClientsNeitherCreateNorDeleteMatches) {
    const auto document = Put(NewMatch());
    // A complete match document under a new id, so the refusal is not owed to missing or malformed
    // content.
    auto copy = document;
    copy["id"] = "made-by-a-client";
    EXPECT_EQ(white->Set("matches", "made-by-a-client", copy), "permission-denied");
    EXPECT_EQ(white->Get("matches", "made-by-a-client"), nullptr);
    // The second way to create a document: an add request names no id, and its code is read from
    // the raw answer.
    const auto added =
        white->Protocol().Request("add", {{"collection", "matches"}, {"data", copy}});
    EXPECT_EQ(ErrorCode(added), "permission-denied");
    EXPECT_EQ(white->Delete("matches", document["id"]), "permission-denied");
    EXPECT_EQ(Current(document["id"]), document);
}

TEST_F(MatchWritesTest, ASpectatorOnlyAddsItself) {
    auto document = Put(NewMatch());
    const std::string id = document["id"];
    const auto entry = [](const std::unique_ptr<GameClient>& who) {
        return Store::Json{{"playerId", who->Id()}};
    };
    const auto first = Store::Json{{watcher->Id(), entry(watcher)}};
    ASSERT_EQ(watcher->Update("matches", id, {{"spectators", first}}), "ok")
        << watcher->LastError();
    EXPECT_EQ(watcher->Update("matches", id, {{"spectators", first}}), "ok")
        << "registering again changes nothing";

    // The new map `both` keeps the first spectator and adds the second. Sent as a whole, it
    // therefore changes nothing but the entry of `other`.
    const auto other = Player();
    auto both = first;
    both[other->Id()] = entry(other);
    document = Current(id);
    ExpectRefused(*other, document, {{"spectators", {{other->Id(), entry(other)}}}},
                  "permission-denied");  // drops the first spectator
    ExpectRefused(*other, document, {{"spectators." + other->Id(), entry(watcher)}},
                  "permission-denied");  // an entry naming someone else
    // The registration itself would pass; the second changed field spoils the whole write.
    ExpectRefused(*other, document, {{"spectators", both}, {"turnCount", 5}}, "permission-denied");
    ExpectRefused(*watcher, document, HonestMove::Update(document, TokenOf(white, 0), 0, 1, 55.0),
                  "permission-denied");
    // Nobody registers someone else, and a player is no spectator.
    ExpectRefused(*white, document, {{"spectators", both}}, "permission-denied");
    ExpectRefused(*white, document, {{"spectators." + white->Id(), entry(white)}},
                  "permission-denied");
    // The very map refused from white is accepted from `other`, since the entry it adds is the
    // sender's own.
    EXPECT_EQ(other->Update("matches", id, {{"spectators", both}}), "ok") << other->LastError();
    EXPECT_EQ(Current(id)["spectators"], both);
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rules::Tests
