/*
 * Exercises room creation, joining and watching through RoomModel and MatchModel against a running
 * backend. One signed-in client is shared by all tests and acts as the app's player, while each
 * OnlinePeer is a further player with its own connection. The helpers wait for an asynchronous
 * answer and reduce it to a plain value, keeping a failed call distinct from a refusal. The last
 * test needs no backend answer, as it feeds JSON straight to the watch-state rule.
 */
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BackendProcess.h"
#include "Match/Online/MatchModel.h"
#include "OnlinePeer.h"
#include "SignedInClient.h"
#include "TestSupport.h"
#include "Title/Room/RoomModel.h"

using namespace Zelbar::Common;
using Zelbar::Match::Online::MatchModel;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::OnlinePeer;
using Zelbar::Tests::SignedInClient;
using Zelbar::Tests::WaitFor;
using Zelbar::Title::Room::RoomMatchRuleEntity;
using Zelbar::Title::Room::RoomModel;
using Zelbar::Title::Room::RoomWatchState;

// Qt's meta-type system has to know this type for it to serve as a test data column.
Q_DECLARE_METATYPE(RoomWatchState)

namespace {
constexpr int Season = 4;
const QString Normal = QStringLiteral("Normal");

// The first test reads the time limit and IsFirst back from the stored match, so its expected
// values of 60 and false must change together with these.
RoomMatchRuleEntity CustomRules() {
    RoomMatchRuleEntity rules;
    rules.BoardType = QStringLiteral("6x7");
    rules.IsFirst = false;
    rules.TimeLimit = 60;
    rules.NumberOfObstacles = 4;
    rules.FirstHighJumpDice = 2;
    rules.SecondTallDice = 1;
    return rules;
}
}  // namespace

// Private rooms against a real zelbar-backend; a second connection plays the other player.
class RoomTest : public QObject {
    Q_OBJECT

    SignedInClient _client;
    QString _me;

    // A room of the peer's, as {room id, match id}.
    static std::pair<QString, QString> PeersRoom(OnlinePeer& peer) {
        // Uses the same function name and parameter builder as the app, but sends them over the
        // peer's connection, so the peer is the creator. Without an answer both ids are empty.
        RoomMatchRuleEntity rules;
        rules.TimeLimit = 30;
        const auto answer = peer.Call(RoomModel::CreateRoomFunction,
                                      RoomModel::CreateRoomParameters(Season, rules, Normal, true));
        if (!answer) {
            return {};
        }
        return {answer->value("RoomId").toString(), answer->value("MatchId").toString()};
    }

    // Joins as the shared client. An empty string means the backend answered without a match; a
    // timeout or error gives a marker text instead, so a broken call cannot pass for a refused
    // room.
    static QString Join(const QString& roomId) {
        const auto joined = RoomModel::JoinRoom(Season, roomId, Normal, true);
        if (!WaitFor(joined) || ErrorOf(joined)) {
            return QStringLiteral("<failed>");
        }
        return joined.result().MatchId;
    }

    // No value means the lookup itself failed, which equals none of the states and so fails a
    // comparison.
    static std::optional<RoomWatchState> Watch(const QString& roomId) {
        const auto found = MatchModel::LookupByRoomId(roomId);
        if (!WaitFor(found) || ErrorOf(found)) {
            return std::nullopt;
        }
        return RoomModel::WatchStateOf(found.result());
    }

    // Gives null when sign-in fails, so callers check the pointer before using it.
    std::unique_ptr<OnlinePeer> NewPeer() {
        auto peer = std::make_unique<OnlinePeer>(_client.Backend().Url());
        return peer->SignIn() ? std::move(peer) : nullptr;
    }

private Q_SLOTS:
    // Skipping here skips the whole test class. The player id can be read only after Start, which
    // creates the authenticator it comes from.
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        QVERIFY(_client.Start());
        _me = _client.PlayerId();
    }

    void cleanupTestCase() { _client.Stop(); }

    void aCreatedRoomHoldsTheCreatorWithTheChosenRules() {
        const auto created = RoomModel::CreateRoom(Season, CustomRules(), Normal, true);
        QVERIFY(WaitFor(created));
        QVERIFY(!ErrorOf(created));
        const auto room = created.result();
        // Room ids are text of exactly five digits, so one with leading zeros such as 00042 is
        // valid too.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{5}$")).match(room.RoomId).hasMatch());
        const auto match = MatchModel::Lookup(room.MatchId);
        QVERIFY(WaitFor(match));
        QVERIFY(match.result().has_value());
        QCOMPARE(match.result()->value("type").toString(), QStringLiteral("room"));
        QCOMPARE(match.result()->value("roomId").toString(), room.RoomId);
        QCOMPARE(match.result()->value("timeLimit").toInt(), 60);
        const auto mine = match.result()->value("players").toObject().value(_me).toObject();
        QCOMPARE(mine.value("timeLeft").toDouble(), 60.0);
        // The default of true makes a missing field fail the comparison instead of reading as
        // false.
        QCOMPARE(mine.value("isFirst").toBool(true), false);
        // This and the check of the creator's own join must run before the peer enters: afterwards
        // the state is Watchable, and a refusal could also come from the room being full.
        QCOMPARE(Watch(room.RoomId), RoomWatchState::NotStartedYet);
        // One's own room id is answered as a room that does not exist.
        QCOMPARE(Join(room.RoomId), QString());

        // The joiner's answer, then both players are in: the room can be watched.
        const auto other = NewPeer();
        QVERIFY(other);
        const auto answer = other->Call(RoomModel::JoinRoomFunction, {{"roomId", room.RoomId},
                                                                      {"season", Season},
                                                                      {"tokenMoveType", Normal},
                                                                      {"isShinyName", true}});
        QVERIFY(answer.has_value());
        QCOMPARE(answer->value("MatchId").toString(), room.MatchId);
        QCOMPARE(Watch(room.RoomId), RoomWatchState::Watchable);
        QVERIFY(WaitFor(MatchModel::JoinMatch(room.MatchId, _me)));
    }

    void roomsThatCannotBeJoinedGiveNoMatch() {
        const auto creator = NewPeer();
        const auto joiner = NewPeer();
        QVERIFY(creator && joiner);
        // The creator and the joiner fill both places, so the shared client is the third player
        // and gets no match.
        const auto [fullRoom, fullMatch] = PeersRoom(*creator);
        QVERIFY(!fullRoom.isEmpty());
        QVERIFY(joiner->Call(RoomModel::JoinRoomFunction, {{"roomId", fullRoom},
                                                           {"season", Season},
                                                           {"tokenMoveType", Normal},
                                                           {"isShinyName", true}}));
        QCOMPARE(Join(fullRoom), QString());

        const auto [closedRoom, closedMatch] = PeersRoom(*joiner);
        // The peer changes the stored match directly, which is why the match id is needed here and
        // not the room id. Once closed, the room is gone for joining and for watching alike.
        QVERIFY(joiner->Update(MatchModel::MatchesCollectionName, closedMatch,
                               {{"isInvalid", true}, {"isEnded", true}}));
        QCOMPARE(Join(closedRoom), QString());
        QCOMPARE(Watch(closedRoom), RoomWatchState::DoesNotExist);

        // An id nobody holds; the space is large enough that a free one is found quickly.
        for (int id = 99999; id > 99990; --id) {
            // Tries the nine ids from 99999 down to 99991. Watching first finds out whether an id
            // is free without joining anyone's room; a failed lookup also just moves on to the
            // next id.
            const auto text = QString::number(id);
            if (Watch(text) == RoomWatchState::DoesNotExist) {
                QCOMPARE(Join(text), QString());
                return;
            }
        }
        QFAIL("no free room id");
    }

    void badRoomRequestsFailWithTheBackendsReason() {
        const auto notAnId = RoomModel::JoinRoom(Season, QStringLiteral("12a"), Normal, true);
        QVERIFY(WaitFor(notAnId));
        QCOMPARE(ErrorOf(notAnId)->FunctionCode(), QStringLiteral("invalid-argument"));
        // Only one field differs from the rules the first test creates a room with, so the refusal
        // can be put down to that field.
        auto rules = CustomRules();
        rules.FirstHighJumpDice = 7;  // more special dice than the side has tokens
        const auto tooMany = RoomModel::CreateRoom(Season, rules, Normal, true);
        QVERIFY(WaitFor(tooMany));
        QCOMPARE(ErrorOf(tooMany)->FunctionCode(), QStringLiteral("invalid-argument"));
    }

    void watchStatesOfLookedUpMatches_data() {
        QTest::addColumn<QString>("match");
        QTest::addColumn<RoomWatchState>("state");
        // Two players make a match watchable; one or none, including a missing players object,
        // means it has not started.
        QTest::newRow("both players")
            << R"({"players": {"a": {}, "b": {}}})" << RoomWatchState::Watchable;
        QTest::newRow("the creator only")
            << R"({"players": {"a": {}}})" << RoomWatchState::NotStartedYet;
        QTest::newRow("no players") << R"({})" << RoomWatchState::NotStartedYet;
    }

    void watchStatesOfLookedUpMatches() {
        // Text that does not parse would become an empty object and read as NotStartedYet, so a
        // typing slip in a row can look like a match without players.
        QFETCH(QString, match);
        QFETCH(RoomWatchState, state);
        QCOMPARE(RoomModel::WatchStateOf(QJsonDocument::fromJson(match.toUtf8()).object()), state);
    }
};

QTEST_MAIN(RoomTest)
#include "Room_test.moc"
