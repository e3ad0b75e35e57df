/*
 * Plays our side of an online match through the client's models while a second connection acts as
 * the other player. A case first gets a match from RoomMatch, which opens a room, has both sides
 * join and, if asked, marks both ready. It then sends moves, concessions or reports and reads the
 * match back, either from the listening channel or by a fresh lookup. The cases share both
 * connections and the backend, but each match comes from a new room.
 */
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BackendProcess.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Online/MatchModel.h"
#include "Match/Online/OnlineMatchRealtimeModel.h"
#include "OnlinePeer.h"
#include "SignedInClient.h"
#include "TestSupport.h"
#include "Title/Room/RoomModel.h"

using namespace Zelbar::Common;
using Zelbar::Match::MatchRules;
using Zelbar::Match::MoveEntity;
using Zelbar::Match::Json::MatchJsonCodec;
using Zelbar::Match::Online::MatchModel;
using Zelbar::Match::Online::OnlineMatchRealtimeModel;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::OnlinePeer;
using Zelbar::Tests::SignedInClient;
using Zelbar::Tests::WaitFor;
using Zelbar::Title::Room::RoomMatchRuleEntity;
using Zelbar::Title::Room::RoomModel;

namespace {
// Used for creating and for joining, so both sides of a room name the same season.
constexpr int Season = 4;

// Goes through compact JSON text because the codec reads the core's own Json type, not Qt's. The
// text has its keys sorted, as QJsonObject keeps them that way.
Zelbar::Match::MatchEntity Decoded(const QJsonObject& document) {
    return MatchJsonCodec::FromDocument(Zelbar::Common::Json::parse(
        QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString()));
}

// front() needs at least one legal move, so the document must be a readable match that is still
// being played.
MoveEntity FirstLegalMove(const QJsonObject& document) {
    return MatchRules::LegalMoves(Decoded(document)).front();
}

// The count matters: all_of is true for an empty set, so a match without players would otherwise
// pass as ready.
bool BothReady(const QJsonObject& match) {
    const auto players = match.value("players").toObject();
    return players.size() == 2 &&
           std::all_of(players.begin(), players.end(),
                       [](const QJsonValue& player) { return player["canStart"].toBool(); });
}
}  // namespace

// One's own side of an online match against a real zelbar-backend: a room match whose other
// player is a second connection of the test.
class OnlineMatchTest : public QObject {
    Q_OBJECT

    SignedInClient _client;
    QString _me;
    // Made in initTestCase, since it needs the URL of a running backend, and held by pointer so
    // that it can be dropped before the client stops.
    std::unique_ptr<OnlinePeer> _other;

    // The room's match, both players joined and we move first; ready on both sides when
    // `ready`. A room's tokens are stored creator's first; `sortedTokens` picks the creator so
    // that this is also the alphabetical order of their ids.
    QString RoomMatch(bool ready, bool sortedTokens = true) {
        // With our id "a" and the peer's "b", a < b holds: `sortedTokens` true makes us the
        // creator, false makes the peer the creator and puts b's tokens first. With the ids the
        // other way round both choices flip, so the result does not depend on which ids the
        // backend hands out.
        const bool weCreate = (_me < _other->Id()) == sortedTokens;
        auto matchId = weCreate ? OurRoomJoinedByTheOther() : TheOthersRoomJoinedByUs();
        // An empty id means the set-up failed and is passed on, so the caller's isEmpty() check
        // stops the case.
        if (matchId.isEmpty() || !ready) {
            return matchId;
        }
        // Our readiness goes through the client's model, the peer's is written straight to its own
        // field. Ours is started first and waited for last, and a failure on either side gives an
        // empty id.
        const auto mine = MatchModel::UpdateCanStart(matchId, _me);
        const bool theirs =
            _other->Update(MatchModel::MatchesCollectionName, matchId,
                           {{QStringLiteral("players.%1.canStart").arg(_other->Id()), true}});
        return WaitFor(mine) && !ErrorOf(mine) && theirs ? matchId : QString();
    }

    // IsFirst speaks of the creator. We pass true for our room and false for the peer's, so the
    // first move is ours either way.
    static RoomMatchRuleEntity Rules(bool creatorMovesFirst) {
        RoomMatchRuleEntity rules;
        rules.IsFirst = creatorMovesFirst;
        rules.TimeLimit = 60;
        return rules;
    }

    // For the peer's direct call only; our own side joins through RoomModel::JoinRoom.
    QJsonObject JoinParameters(const QString& roomId) const {
        return {{"roomId", roomId},
                {"season", Season},
                {"tokenMoveType", "Normal"},
                {"isShinyName", true}};
    }

    QString OurRoomJoinedByTheOther() {
        const auto created =
            RoomModel::CreateRoom(Season, Rules(true), QStringLiteral("Normal"), true);
        if (!WaitFor(created) || ErrorOf(created)) {
            return {};
        }
        const auto room = created.result();
        // The order counts: the peer joins the room first, and only when that has worked do we
        // join the match.
        if (!_other->Call(RoomModel::JoinRoomFunction, JoinParameters(room.RoomId)) ||
            !WaitFor(MatchModel::JoinMatch(room.MatchId, _me))) {
            return {};
        }
        return room.MatchId;
    }

    // The mirror of the method above: the peer creates with the parameters the client itself would
    // send, and we join through the model.
    QString TheOthersRoomJoinedByUs() {
        const auto room = _other->Call(
            RoomModel::CreateRoomFunction,
            RoomModel::CreateRoomParameters(Season, Rules(false), QStringLiteral("Normal"), true));
        if (!room) {
            return {};
        }
        const auto joined = RoomModel::JoinRoom(Season, room->value("RoomId").toString(),
                                                QStringLiteral("Normal"), true);
        // A join can be answered without an error and still say that there is no such room, so
        // RoomExists() is checked as well.
        if (!WaitFor(joined) || ErrorOf(joined) || !joined.result().RoomExists()) {
            return {};
        }
        const auto matchId = joined.result().MatchId;
        // The peer has no MatchModel of its own, so it marks itself as joined by writing the
        // field.
        return _other->Update(MatchModel::MatchesCollectionName, matchId,
                              {{QStringLiteral("players.%1.isJoined").arg(_other->Id()), true}})
                   ? matchId
                   : QString();
    }

    // A timeout, an error and a missing document all give an empty object, whose fields read as
    // empty, zero or false.
    static QJsonObject Read(const QString& matchId) {
        const auto match = MatchModel::Lookup(matchId);
        return WaitFor(match) && !ErrorOf(match) && match.result() ? *match.result()
                                                                   : QJsonObject();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Nearly every case opens at least one room with the same two players, so the limit per
        // player is set to 50.
        QVERIFY(_client.Start(QJsonObject{{"rooms", QJsonObject{{"maxOpenRoomsPerPlayer", 50}}}}));
        _me = _client.PlayerId();
        _other = std::make_unique<OnlinePeer>(_client.Backend().Url());
        QVERIFY(_other->SignIn());
    }

    void cleanupTestCase() {
        // The peer's connection is closed while the backend still runs. After a skipped start the
        // pointer is null and reset() does nothing.
        _other.reset();
        _client.Stop();
    }

    void ownMovesGoOutAsTheCoresUpdateAndComeBackAsStates() {
        const auto matchId = RoomMatch(true);
        QVERIFY(!matchId.isEmpty());
        OnlineMatchRealtimeModel channel;
        QSignalSpy states(&channel, &OnlineMatchRealtimeModel::Received);
        channel.StartListening(matchId);
        // The channel needs a first state before a move can be built, as MoveUpdateFor() takes no
        // match but works from the one received.
        QVERIFY(states.wait(5000));
        const auto before = *states.last().first().value<std::optional<QJsonObject>>();
        QVERIFY(BothReady(before));
        QCOMPARE(before.value("turnPlayerId").toString(), _me);

        // 59.5 is the time left on our clock after the move. It comes back below as our
        // `timeLeft`.
        const auto update = channel.MoveUpdateFor(FirstLegalMove(before), 59.5F);
        QVERIFY(!update.EndsMatch());
        QCOMPARE(update.updates.value("turnCount").toInt(), 2);
        QCOMPARE(update.updates.value("turnPlayerId").toString(), _other->Id());
        const auto sent = channel.Send(update.updates);
        QVERIFY(WaitFor(sent));
        QVERIFY2(!ErrorOf(sent), ErrorOf(sent) ? ErrorOf(sent)->what() : "");
        // The listener delivers one's own write as well: the turn has passed.
        QTRY_VERIFY_WITH_TIMEOUT(
            states.last().first().value<std::optional<QJsonObject>>()->value("turnCount") == 2,
            5000);
        const auto after = *states.last().first().value<std::optional<QJsonObject>>();
        QCOMPARE(after.value("turnPlayerId").toString(), _other->Id());
        QCOMPARE(after.value("players")[_me]["timeLeft"].toDouble(), 59.5);
        QCOMPARE(after.value("records").toArray().size(), 1);

        // The same write again (its answer lost) changes nothing and succeeds; the move with
        // another clock is not ours to make any more, and is refused on every attempt.
        const auto repeated = channel.Send(update.updates);
        QVERIFY(WaitFor(repeated));
        QVERIFY(!ErrorOf(repeated));
        const auto other = MatchModel::MoveUpdateFor(before, FirstLegalMove(before), 59.0F);
        QVERIFY(!other.updates.contains("tokens"));  // only the moved token, by its path
        // This update was built from the state before our move, so it again claims turn 2, but
        // with 59.0 on the clock. It is therefore no repeat of the stored write, and the turn is
        // the peer's by now.
        const auto refused = channel.Send(other.updates);
        QVERIFY(WaitFor(refused));
        QCOMPARE(ErrorOf(refused)->Code(), QStringLiteral("not-your-turn"));
        // Read afresh, not taken from the channel: the count is still 2 and the clock 59.5, so
        // neither the repeat nor the refused move left a trace.
        const auto stored = Read(matchId);
        QCOMPARE(stored.value("turnCount").toInt(), 2);
        QCOMPARE(stored.value("players")[_me]["timeLeft"].toDouble(), 59.5);
        channel.StopListening();
    }

    // The backend builds the positions hash in the stored order of `tokens`, which a
    // QJsonObject (sorted keys) loses: the move is built on the state in the stored order.
    void aMoveWhenTheStoredTokenOrderIsNotAlphabetical() {
        // False makes the player whose id sorts second the creator, so the stored order of
        // `tokens` is not the alphabetical one.
        const auto matchId = RoomMatch(true, false);
        QVERIFY(!matchId.isEmpty());
        OnlineMatchRealtimeModel channel;
        QSignalSpy states(&channel, &OnlineMatchRealtimeModel::Received);
        channel.StartListening(matchId);
        QVERIFY(states.wait(5000));
        QVERIFY(channel.OrderedMatch().has_value());
        const auto match = *states.last().first().value<std::optional<QJsonObject>>();
        const auto move = FirstLegalMove(match);
        // The same move with the same clock, built from two sources: the sorted QJsonObject here,
        // the channel's ordered state in the next line.
        const auto sorted = MatchModel::MoveUpdateFor(match, move, 59.5F);
        const auto stored = channel.MoveUpdateFor(move, 59.5F);
        // The records must differ, or the order would have no effect and the case would prove
        // nothing.
        QVERIFY(sorted.updates.value("records") != stored.updates.value("records"));
        const auto sent = channel.Send(stored.updates);
        QVERIFY(WaitFor(sent));
        QVERIFY2(!ErrorOf(sent), ErrorOf(sent) ? ErrorOf(sent)->what() : "");
        QTRY_COMPARE_WITH_TIMEOUT(Read(matchId).value("turnCount").toInt(), 2, 5000);
    }

    void aMoveThePositionDoesNotAllowIsNeverWritten() {
        const auto matchId = RoomMatch(true);
        const auto match = Read(matchId);
        auto move = FirstLegalMove(match);
        move.positionZ += 3;  // three rows in one step
        QVERIFY_THROWS_EXCEPTION(Backend::BackendError,
                                 MatchModel::MoveUpdateFor(match, move, 59.0F));
        // A document that is no match at all raises the same error type as an illegal move, so a
        // caller needs only one handler.
        QVERIFY_THROWS_EXCEPTION(Backend::BackendError,
                                 MatchModel::MoveUpdateFor(QJsonObject{{"id", 3}}, move, 59.0F));
    }

    void sendingBeforeListeningFails() {
        OnlineMatchRealtimeModel channel;
        // The failure arrives through the returned future and not as an exception from Send()
        // itself.
        const auto sent = channel.Send({{"turnCount", 2}});
        QVERIFY(WaitFor(sent));
        QCOMPARE(ErrorOf(sent)->Message(),
                 QStringLiteral("Call Send() after calling StartListening()"));
    }

    void anInvalidationMayBeSentAgain() {
        const auto matchId = RoomMatch(false);
        QVERIFY(!matchId.isEmpty());
        // The second round marks a match that is already invalid, and must succeed like the first.
        for (int round = 0; round < 2; ++round) {
            const auto invalid = MatchModel::UpdateAsInvalidMatch(matchId);
            QVERIFY(WaitFor(invalid));
            QVERIFY(!ErrorOf(invalid));
        }
        QVERIFY(Read(matchId).value("isInvalid").toBool());
        // A match no longer open takes no readiness.
        const auto ready = MatchModel::UpdateCanStart(matchId, _me);
        QVERIFY(WaitFor(ready));
        QCOMPARE(ErrorOf(ready)->Code(), QStringLiteral("match-closed"));
    }

    // Each row gives the kind of concession and the answer text expected from both the first call
    // and the retry.
    void concessionsCloseTheMatchAndAnswerARetryAlike_data() {
        QTest::addColumn<bool>("retire");
        QTest::addColumn<QString>("answer");
        QTest::newRow("time-up") << false << QStringLiteral("time is up");
        QTest::newRow("retirement") << true << QStringLiteral("retired");
    }

    void concessionsCloseTheMatchAndAnswerARetryAlike() {
        QFETCH(bool, retire);
        QFETCH(QString, answer);
        const auto matchId = RoomMatch(true);
        QVERIFY(!matchId.isEmpty());
        for (int round = 0; round < 2; ++round) {
            // The second argument names the winner. We concede, so it is the peer.
            const auto conceded = retire ? MatchModel::Retire(matchId, _other->Id())
                                         : MatchModel::TimeUp(matchId, _other->Id());
            QVERIFY(WaitFor(conceded));
            QVERIFY(!ErrorOf(conceded));
            // Both rounds must give the same text, so a client that lost the first answer can ask
            // again and learn the same thing.
            QCOMPARE(conceded.result().message, answer);
        }
        const auto closed = Read(matchId);
        QCOMPARE(closed.value("winner").toString(), _other->Id());
        QVERIFY(closed.value("isEnded").toBool());
        // Winner and end are the same for both concessions; only `isRetired` tells them apart.
        QCOMPARE(closed.value("isRetired").toBool(), retire);
        // Naming oneself the winner is refused, not retried into success.
        const auto own = MatchModel::TimeUp(RoomMatch(true), _me);
        QVERIFY(WaitFor(own));
        QCOMPARE(ErrorOf(own)->FunctionCode(), QStringLiteral("permission-denied"));
    }

    void anEndReportNeedsADecidedMatch() {
        const auto matchId = RoomMatch(true);
        // The match has only just become ready and has no winner yet, so the report is refused and
        // the match stays open.
        const auto report = MatchModel::EndMatch(matchId, _me);
        QVERIFY(WaitFor(report));
        QCOMPARE(ErrorOf(report)->Code(), QStringLiteral("match-undecided"));
        QVERIFY(!Read(matchId).value("isEnded").toBool());
    }
};

QTEST_MAIN(OnlineMatchTest)
#include "OnlineMatch_test.moc"
