// Writes that passed the rules as harmless while they grew or disguised a shared document: each
// is refused with its code and leaves the stored text exactly as it was.
#include <functional>

#include "Game/Rules/SpectatorRule.h"
#include "Game/Rules/tests/RulesTest.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Game::Rules::Tests {
namespace {

using Backend::Tests::OnlineMoveWriter;

// Drives a live server with tables of cases. A case names the writer and the operation and builds
// its body from the stored match; ExpectRefusedUnchanged sends it and checks the answer and the
// stored text. The cases of a table share one match, which works only because a refused write
// leaves it as it was for the next case.
class WriteHardeningTest : public RulesTest {
protected:
    // Mover is white whatever the match says, so a case about the player to move needs a match in
    // which white has the turn.
    enum class Writer { Mover, Waiting, Spectator };
    enum class Op { Update, Set };

    // The body is built when the case runs, not when the table is made. Lambdas that capture by
    // reference therefore need the test's locals to outlive the loop over the cases.
    struct Case {
        const char* name;
        Writer writer;
        Op op;
        // The request's "updates" (Update) or "data" (Set), from the stored match.
        std::function<Store::Json(const Store::Json& match)> body;
        // Compared as text with what Update or Set returns; an accepted write returns "ok".
        const char* code;
    };

    GameClient& WriterOf(Writer writer) const {
        return writer == Writer::Mover ? *white : writer == Writer::Waiting ? *black : *watcher;
    }

    // Builds a path such as players.<id>.timeLeft. As a key of an update it reaches into the
    // entry; as a member name in a Set body it stays a single name with dots in it, which the name
    // tests rely on.
    std::string Own(const std::unique_ptr<GameClient>& player, const char* member) const {
        return "players." + player->Id() + "." + member;
    }

    // A fresh match, white to move, with the watcher registered as a spectator.
    Store::Json WatchedMatch() const {
        const auto document = Put(NewMatch());
        const std::string id = document["id"];
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(watcher->Update("matches", id,
                                  {{"spectators." + watcher->Id(), {{"playerId", watcher->Id()}}}}),
                  "ok")
            << watcher->LastError();
        // Read again after the registration, so that the text used for comparison includes the
        // spectator's entry.
        return Current(id);
    }

    void ExpectRefusedUnchanged(const Store::Json& before, const Case& c) const {
        SCOPED_TRACE(c.name);
        const std::string id = before["id"];
        auto& client = WriterOf(c.writer);
        const auto body = c.body(before);
        const auto outcome = c.op == Op::Update ? client.Update("matches", id, body)
                                                : client.Set("matches", id, body);
        EXPECT_EQ(outcome, c.code) << client.LastError();
        // The dumped text also shows a new member order or a 60 turned into 60.0, which a
        // comparison of values could let through.
        EXPECT_EQ(Current(id).dump(), before.dump()) << "the stored text changed";
    }

    // The whole document as white's honest opening move leaves it.
    Store::Json AfterOpening(const Store::Json& match) const {
        auto document = match;
        const auto update = OpeningUpdate(match);
        // Applies the update's paths by hand to get a body for Set: players.<id>.timeLeft steps
        // into players, then into the entry, and assigns timeLeft there. A path without a dot is
        // assigned at the top level. Ids must hold no dots, or they would be split as well.
        for (const auto& [path, value] : update.items()) {
            Store::Json* at = &document;
            std::string rest = path;
            for (auto dot = rest.find('.'); dot != std::string::npos; dot = rest.find('.')) {
                at = &(*at)[rest.substr(0, dot)];
                rest = rest.substr(dot + 1);
            }
            (*at)[rest] = value;
        }
        return document;
    }

    Store::Json OpeningUpdate(const Store::Json& match) const {
        // Fits a fresh match only: white's token 0 must be able to go to 0, 1, or HonestMove fails
        // the test. 55 seconds lies within the minute each player starts with.
        return HonestMove::Update(match, TokenOf(white, 0), 0, 1, 55.0);
    }

    static Store::Json NullMembers(int count) {
        Store::Json members = Store::Json::object();
        for (int i = 0; i < count; ++i) {
            // The index keeps the names distinct, so no member replaces another. The fixed part of
            // the name has 43 characters, so 1000 members bring more than 43,000 characters
            // although each value is null.
            members["zz-padding-member-with-a-long-made-up-name-" + std::to_string(i)] = nullptr;
        }
        return members;
    }

    // Works on its own copy, so the match or update passed in stays usable for the next case.
    static Store::Json With(Store::Json object, const std::string& name, Store::Json value) {
        object[name] = std::move(value);
        return object;
    }
};

TEST_F(WriteHardeningTest, MembersOutsideTheMatchRecordAreRefusedWhateverTheirValue) {
    const auto match = WatchedMatch();
    const std::string spectator = watcher->Id();
    const Case cases[] = {
        {"a thousand null members from a spectator", Writer::Spectator, Op::Update,
         [](const Store::Json&) { return NullMembers(1000); }, "unknown-field"},
        {"a thousand null members from the player who waits", Writer::Waiting, Op::Update,
         [](const Store::Json&) { return NullMembers(1000); }, "unknown-field"},
        {"a null note in a player's entry", Writer::Spectator, Op::Update,
         [&](const Store::Json&) {
             // A spectator has no right to this entry at all, yet the expected code is
             // unknown-field and not permission-denied: the unknown name is what gets reported.
             return Store::Json{{Own(white, "note"), nullptr}};
         },
         "unknown-field"},
        {"a null note in the own spectator entry", Writer::Spectator, Op::Update,
         [&](const Store::Json&) {
             return Store::Json{{"spectators." + spectator + ".note", nullptr}};
         },
         "unknown-field"},
        {"40 padding members in the own player entry", Writer::Waiting, Op::Update,
         [&](const Store::Json&) {
             Store::Json updates = Store::Json::object();
             for (int i = 0; i < 40; ++i) {
                 // The paths end in pad0 to pad39, each with 100 characters, so 4,000 characters
                 // of values in all.
                 updates[Own(black, "pad") + std::to_string(i)] = std::string(100, 'x');
             }
             return updates;
         },
         "unknown-field"},
        {"the whole match set again with one null member", Writer::Waiting, Op::Set,
         [](const Store::Json& m) { return With(m, "note", nullptr); }, "unknown-field"},
        {"a legal move with a null member beside it", Writer::Mover, Op::Update,
         [&](const Store::Json& m) { return With(OpeningUpdate(m), "note", nullptr); },
         "unknown-field"},
        {"the own timeLeft beside a null entry member", Writer::Mover, Op::Update,
         [&](const Store::Json& m) {
             // OpeningUpdate already writes white's timeLeft, so a permitted and an unknown member
             // of the same entry arrive in one update.
             return With(OpeningUpdate(m), Own(white, "bonusTime"), nullptr);
         },
         "unknown-field"},
    };
    for (const auto& c : cases) {
        ExpectRefusedUnchanged(match, c);
    }
}

// These bodies use members the match record knows, so the refusal has to come from comparing the
// texts and the code is permission-denied, not unknown-field.
TEST_F(WriteHardeningTest, AWriteThatPassesAsNoChangeMustLeaveTheTextAsItIs) {
    const auto match = WatchedMatch();
    const Case cases[] = {
        // winner and roomId are null: taking them away once passed as no change.
        {"a null member deleted by a spectator", Writer::Spectator, Op::Update,
         [](const Store::Json&) {
             return Store::Json{{"winner", {{"$delete", true}}}};
         },
         "permission-denied"},
        {"a null member deleted by a player", Writer::Waiting, Op::Update,
         [](const Store::Json&) {
             return Store::Json{{"roomId", {{"$delete", true}}}};
         },
         "permission-denied"},
        {"a whole number rewritten as a float", Writer::Spectator, Op::Update,
         [](const Store::Json&) {
             // Equal in value to the stored 60, but its text would become 60.0.
             return Store::Json{{"timeLimit", 60.0}};
         },
         "permission-denied"},
        {"the match set again with its members reversed", Writer::Waiting, Op::Set,
         [](const Store::Json& m) {
             Store::Json reversed = Store::Json::object();
             std::vector<std::string> keys;
             for (const auto& [key, value] : m.items()) {
                 keys.push_back(key);
             }
             // Relies on Json objects keeping the order of insertion. If they sorted their
             // members, the body would equal the stored match and the case would prove nothing.
             for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
                 reversed[*key] = m[*key];
             }
             return reversed;
         },
         "permission-denied"},
        {"the own entry's members reordered", Writer::Waiting, Op::Update,
         [&](const Store::Json& m) {
             auto entry = m["players"][black->Id()];
             const auto name = entry["name"];
             // Erasing and inserting again moves name to the end of the entry while its value
             // stays the same.
             entry.erase("name");
             entry["name"] = name;
             return Store::Json{{"players." + black->Id(), entry}};
         },
         "permission-denied"},
        {"another spectator's entry rewritten", Writer::Spectator, Op::Update,
         [&](const Store::Json& m) {
             auto spectators = m["spectators"];
             // The watcher's own entry stays valid in this body, so the added stranger is the only
             // reason to refuse it.
             spectators["someone-else"] = {{"playerId", "someone-else"}};
             return Store::Json{{"spectators", spectators}};
         },
         "permission-denied"},
    };
    for (const auto& c : cases) {
        ExpectRefusedUnchanged(match, c);
    }
    // SpectatorRule assigns the entry already present, so the object it expects equals the stored
    // one and the write is accepted without changing the text.
    EXPECT_EQ(watcher->Update("matches", match["id"],
                              {{"spectators." + watcher->Id(), {{"playerId", watcher->Id()}}}}),
              "ok")
        << "registering again, byte for byte, is still a harmless retry";
    EXPECT_EQ(Current(match["id"]).dump(), match.dump());
}

// The padding sits in members that a move does write, so the answer is illegal-move and not
// unknown-field.
TEST_F(WriteHardeningTest, AMoveCannotCarryPaddingIntoItsFields) {
    const auto match = WatchedMatch();
    const std::string w0 = TokenOf(white, 0);
    const auto padded = [](Store::Json object) {
        // Held in a local because items() refers to the object it is called on; looping over the
        // items of a temporary could leave that reference dangling.
        const auto padding = NullMembers(50);
        for (const auto& [name, value] : padding.items()) {
            object[name] = value;
        }
        return object;
    };
    const Case cases[] = {
        {"null members in the new record", Writer::Mover, Op::Update,
         [&](const Store::Json& m) {
             auto u = OpeningUpdate(m);
             // Index 0 is the record that the opening adds.
             u["records"][0] = padded(u["records"][0]);
             return u;
         },
         "illegal-move"},
        {"null members in the moved token", Writer::Mover, Op::Update,
         [&](const Store::Json& m) {
             auto u = OpeningUpdate(m);
             u["tokens"][w0] = padded(u["tokens"][w0]);
             // Kept equal to the padded token, so the refusal cannot come from the two
             // disagreeing.
             u["previousMovedToken"] = u["tokens"][w0];
             return u;
         },
         "illegal-move"},
        {"null members in previousMovedToken", Writer::Mover, Op::Update,
         [&](const Store::Json& m) {
             auto u = OpeningUpdate(m);
             // Here the token itself stays honest and only its copy is padded.
             u["previousMovedToken"] = padded(u["previousMovedToken"]);
             return u;
         },
         "illegal-move"},
        {"an outcome member the move does not write, as null", Writer::Mover, Op::Update,
         [&](const Store::Json& m) {
             auto u = OpeningUpdate(m);
             // The opening's outcome is the next turnPlayerId. isRepetition is a known member that
             // this move has no cause to write, hence illegal-move.
             u["isRepetition"] = nullptr;
             return u;
         },
         "illegal-move"},
    };
    for (const auto& c : cases) {
        ExpectRefusedUnchanged(match, c);
    }
}

// Every number of a later move's records and tokens in a longer text of the same value: each
// one passes the comparison, together they grow the match more than any move does.
TEST_F(WriteHardeningTest, AMoveMayNotGrowTheMatchBeyondWhatTheMoveMakes) {
    auto match = Put(NewMatch());
    const std::string id = match["id"];
    // An even number of plies gives the turn back to white, which the Mover case and the last
    // update need. The time sent falls from 59.3 at ply 0 to 52.3 at ply 7, and the move under
    // test goes on with 51.3.
    for (int ply = 0; ply < 8; ++ply) {
        auto& mover = match["turnPlayerId"] == white->Id() ? *white : *black;
        const auto update = OnlineMoveWriter::UpdateFor(match, OnlineMoveWriter::RacingMove(match),
                                                        59.3f - static_cast<float>(ply));
        // A win within these plies would leave no open match for the move under test, so the test
        // stops here if one comes up.
        ASSERT_FALSE(OnlineMoveWriter::EndsMatch(update));
        ASSERT_EQ(mover.Update("matches", id, update), "ok") << mover.LastError();
        // The next update is built on the text the server stored, not on a local guess of it.
        match = Current(id);
    }
    // A std::function and not auto, because the lambda calls itself for nested values.
    const std::function<void(Store::Json&)> lengthen = [&](Store::Json& value) {
        if (value.is_number_integer()) {
            // 1 becomes 1.0, two characters longer.
            value = value.get<double>();
        } else if (value.is_number_float()) {
            // Going through float and back gives a short decimal the long text of its nearest
            // float: 0.1 becomes 0.10000000149011612.
            value = static_cast<double>(static_cast<float>(value.get<double>()));
        } else if (value.is_structured()) {
            for (auto& child : value) {
                lengthen(child);
            }
        }
    };
    const Case inflated = {"records and tokens in longer number texts", Writer::Mover, Op::Update,
                           [&](const Store::Json& m) {
                               auto u = OnlineMoveWriter::UpdateFor(
                                   m, OnlineMoveWriter::RacingMove(m), 51.3f);
                               lengthen(u["records"]);
                               lengthen(u["tokens"]);
                               return u;
                           },
                           "illegal-move"};
    ExpectRefusedUnchanged(match, inflated);
    // The same move with the same time in its usual text is accepted, which shows that the refusal
    // above came from the longer numbers alone.
    const auto honest =
        OnlineMoveWriter::UpdateFor(match, OnlineMoveWriter::RacingMove(match), 51.3f);
    EXPECT_EQ(white->Update("matches", id, honest), "ok") << white->LastError();
}

TEST_F(WriteHardeningTest, SpectatorsCannotFillTheMatchUntilNoMoveFits) {
    auto document = Match::Json::MatchJsonCodec::ToDocument(NewMatch());
    document["spectators"] = Store::Json::object();
    // With a bound of 500 the loop stops after 499 entries and leaves one place free.
    for (std::size_t i = 0; i + 1 < SpectatorRule::MaxSpectators; ++i) {
        const auto id = "watcher-" + std::to_string(i);
        document["spectators"][id] = {{"playerId", id}};
    }
    const auto match = Put(document);
    const auto registration = [](const std::unique_ptr<GameClient>& who) {
        return Store::Json{{"spectators." + who->Id(), {{"playerId", who->Id()}}}};
    };
    // Entry 500 reaches the bound without exceeding it. An ASSERT, because the checks below mean
    // nothing unless the list is full.
    ASSERT_EQ(watcher->Update("matches", match["id"], registration(watcher)), "ok")
        << "the last free place: " << watcher->LastError();
    const auto full = Current(match["id"]);
    // A player signed in only now and not yet listed, so its registration would be entry 501.
    const auto late = Player();
    EXPECT_EQ(late->Update("matches", match["id"], registration(late)), "too-many-spectators");
    EXPECT_EQ(Current(match["id"]).dump(), full.dump());
    EXPECT_EQ(watcher->Update("matches", match["id"], registration(watcher)), "ok")
        << "a listed spectator registering again is no new entry";
    // With all 500 entries stored a move must still fit into the document, which is what the bound
    // is there for.
    EXPECT_EQ(white->Update("matches", match["id"], OpeningUpdate(full)), "ok")
        << white->LastError();
}

TEST_F(WriteHardeningTest, MemberNamesThatLookLikePathsAreRefusedAtTheDoor) {
    auto unjoined = NewMatch();
    // White starts out not joined, so that the update of isJoined below is a real change.
    unjoined.players.At(white->Id()).isJoined = false;
    unjoined.players.At(white->Id()).canStart = false;
    const auto waiting = Put(unjoined);
    // Here the dotted string is an update path and joining is allowed. The last case of this test
    // sends the same string as a member name in a Set, where it is refused.
    ASSERT_EQ(white->Update("matches", waiting["id"], {{Own(white, "isJoined"), true}}), "ok");
    const auto joined = Current(waiting["id"]);
    const auto match = WatchedMatch();
    const Case onMatch[] = {
        {"a top-level players.<self>.timeLeft beside a legal move", Writer::Mover, Op::Set,
         [&](const Store::Json& m) {
             // AfterOpening supplies a complete legal result, so the dotted name is the only thing
             // wrong. It stands at the top level beside the real timeLeft inside white's entry.
             return With(AfterOpening(m), Own(white, "timeLeft"), "junk");
         },
         "invalid-field-name"},
        {"a member with a dot inside a written value", Writer::Spectator, Op::Update,
         [&](const Store::Json&) {
             // Dots separate segments only in the keys of an update. Inside a written value a.b is
             // a member name, and such names may hold no dot.
             return Store::Json{
                 {"spectators." + watcher->Id(), {{"playerId", watcher->Id()}, {"a.b", 1}}}};
         },
         "invalid-field-name"},
        {"an empty member name", Writer::Waiting, Op::Set,
         [](const Store::Json& m) { return With(m, "", 1); }, "invalid-field-name"},
        {"a reserved $ member", Writer::Spectator, Op::Update,
         [&](const Store::Json&) {
             // The inner value looks like a proper entry; the key $where is what gets the body
             // refused.
             return Store::Json{{"spectators", {{"$where", {{"playerId", watcher->Id()}}}}}};
         },
         "invalid-field-name"},
        {"a reserved $ segment in an update path", Writer::Waiting, Op::Update,
         [&](const Store::Json&) {
             // The path leads into black's own entry, so the refusal comes from its last segment
             // and not from whose entry it is.
             return Store::Json{{Own(black, "$x"), 1}};
         },
         "invalid-field-name"},
    };
    for (const auto& c : onMatch) {
        ExpectRefusedUnchanged(match, c);
    }
    // Runs on a match of its own, because this is the one in which white joined by an update.
    ExpectRefusedUnchanged(
        joined, {"a top-level players.<self>.isJoined after joining", Writer::Mover, Op::Set,
                 [&](const Store::Json& m) { return With(m, Own(white, "isJoined"), true); },
                 "invalid-field-name"});
}

TEST_F(WriteHardeningTest, TheNameRuleHoldsForEveryCollectionAClientWrites) {
    const std::string me = white->Id();
    // Accepted as it stands by the last row of the table, so each refused device row fails only
    // through the name added to it.
    const Store::Json device = {{"playerId", me}, {"token", "t"}};
    const struct {
        const char* name;
        std::string collection;
        std::string id;
        Store::Json data;
        const char* code;
    } cases[] = {
        {"a user document with a dotted member", "users", me, {{"a.b", 1}}, "invalid-field-name"},
        {"a device with a nested empty name", "devices", "d1", With(device, "info", {{"", 1}}),
         "invalid-field-name"},
        {"a device with a $ member in a list", "devices", "d1",
         With(device, "list", Store::Json::array({{{"$x", 1}}})), "invalid-field-name"},
        {"an analytics event with a dotted member",
         "analyticsEvents",
         "e1",
         {{"screen.name", "title"}},
         "invalid-field-name"},
        {"a ticket",
         "matchTicketPools/p/matchTickets",
         me,
         {{"playerId", me}},
         "permission-denied"},
        {"a user document with the store's tagged values",
         "users",
         me,
         {{"at", {{"$serverTimestamp", true}}},
          {"then", {{"$timestamp", "2024-05-01T10:00:00.000Z"}}}},
         "ok"},
        {"a device of the caller", "devices", "d1", device, "ok"},
    };
    // The rows run in order against one store. The accepted users row leaves a document with the
    // members at and then, which the updates after the loop work on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(white->Set(c.collection, c.id, c.data), c.code) << white->LastError();
    }
    EXPECT_EQ(white->Update("users", me, {{"at", {{"$delete", true}}}}), "ok")
        << "the deletion value is no member: " << white->LastError();
    // The rule reads the segments of a path as well: then is an existing member, but $x is still
    // refused.
    EXPECT_EQ(white->Update("users", me, {{"then.$x", 1}}), "invalid-field-name");
    // The accepted Set stored at, so its absence shows that the deletion was carried out.
    EXPECT_FALSE(white->Get("users", me).contains("at"));
}

TEST_F(WriteHardeningTest, AProfileTakesNoMemberBesideItsKarma) {
    const std::string id = white->Id();
    const Store::Json profile = {{"id", id}, {"name", "Ann"}, {"karma", 0}};
    // PlayerDocumentRule refuses a player who creates its own profile, so the fixture puts it into
    // the store.
    ASSERT_TRUE(Backend::Tests::MatchFixtures::Put(*server, "players", id, profile));
    // The predicate accepts any content; this only waits until the client can see the profile.
    ASSERT_TRUE(white->AwaitDocument("players", id, [](const Store::Json&) { return true; }));
    // In the reordered row karma goes from 0 to 4, which is allowed by itself. Without karma, the
    // stored profile reads id, name and the written one name, id, and that difference in order
    // gets it refused.
    const struct {
        const char* name;
        bool set;
        Store::Json body;
        const char* code;
    } cases[] = {
        {"karma beside a null member", false, {{"karma", 3}, {"note", nullptr}}, "unknown-field"},
        {"the profile set again with a null member", true, With(profile, "note", nullptr),
         "unknown-field"},
        {"the profile set again reordered",
         true,
         {{"karma", 4}, {"name", "Ann"}, {"id", id}},
         "permission-denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set ? white->Set("players", id, c.body) : white->Update("players", id, c.body),
                  c.code)
            << white->LastError();
        EXPECT_EQ(white->Get("players", id).dump(), profile.dump());
    }
    // The first row sent the same karma with a null note beside it, so accepting 3 here shows that
    // the note alone caused that refusal.
    EXPECT_EQ(white->Update("players", id, {{"karma", 3}}), "ok") << white->LastError();
    EXPECT_EQ(white->Get("players", id)["karma"], 3);
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rules::Tests
