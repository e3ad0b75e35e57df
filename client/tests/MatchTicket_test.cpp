/*
 * Runs the client's match tickets against a started backend process, with one signed-in client
 * shared by all cases. A case creates a ticket, gets back the id of the pool it landed in, and
 * uses that id with the player's id to watch, read or delete it. The watching cases then check
 * which of the model's signals came and which did not. Qt Test runs the cases in the order they
 * are declared, and they share player and backend, so what one leaves in the pool or the season is
 * there for the next.
 */
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BackendProcess.h"
#include "Common/DocumentStoreClient.h"
#include "Common/Player/PlayerManager.h"
#include "OnlinePeer.h"
#include "SignedInClient.h"
#include "TestSupport.h"
#include "Title/MatchMaking/MatchTicketModel.h"
#include "Title/Room/RoomModel.h"

using namespace Zelbar::Common;
using Zelbar::Common::Player::PlayerManager;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::OnlinePeer;
using Zelbar::Tests::SignedInClient;
using Zelbar::Tests::WaitFor;
using Zelbar::Title::MatchMaking::MatchTicketModel;
using Zelbar::Title::Room::RoomMatchRuleEntity;
using Zelbar::Title::Room::RoomModel;

namespace {
// Sent by both CreateOwnTicket and TicketParams, so the two tickets of the pairing case agree on
// it.
const QString Version = QStringLiteral("1.0.0");

// Arguments for the peer's direct call, which does not go through MatchTicketModel::CreateTicket.
// Type, version, move type and shiny flag repeat what CreateOwnTicket passes, so with season 4 the
// two tickets differ only in their player.
QJsonObject TicketParams(int season) {
    return {{"type", "standard"},
            {"version", Version},
            {"season", season},
            {"tokenMoveType", "Normal"},
            {"isShinyName", true}};
}
}  // namespace

// Tickets against a real zelbar-backend: asking, watching, pairing, cancelling, and the
// season the client follows while it runs (for rooms as well).
class MatchTicketTest : public QObject {
    Q_OBJECT

    SignedInClient _client;
    // Set once in initTestCase. It is also the document id of the ticket inside its pool, so a
    // pool holds at most one ticket of this player.
    QString _me;

    // Gives the pool id, or an empty string when the call times out or fails. The default of 4 is
    // the season the backend runs until the last case closes it.
    QString CreateOwnTicket(int season = 4) {
        const auto created = MatchTicketModel::CreateTicket(QStringLiteral("standard"), Version,
                                                            season, QStringLiteral("Normal"), true);
        if (!WaitFor(created) || ErrorOf(created)) {
            return {};
        }
        return created.result().MatchTicketPoolId;
    }

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips all the cases, but Qt Test still runs cleanupTestCase, so
        // Stop() is then called on a client that was not started.
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Expiry and abandonment are left out of the way of the cases that do not test them.
        QVERIFY(_client.Start(
            QJsonObject{{"matchmaking", QJsonObject{{"pairingIntervalMs", 50},
                                                    {"abandonedTicketGraceMs", 600000}}}}));
        // The id is known only after Start(). An empty one stops the run here, before the cases
        // use it as a document id.
        _me = _client.PlayerId();
        QVERIFY(!_me.isEmpty());
    }

    void cleanupTestCase() { _client.Stop(); }

    void aNewTicketWaitsInThePoolOfItsTypeAndSeason() {
        const auto pool = CreateOwnTicket();
        // The pool id joins type and season: "standard" and 4 give "standard-4".
        QCOMPARE(pool, QStringLiteral("standard-4"));
        const auto ticket = DocumentStoreClient::GetOne(MatchTicketModel::TicketsPath(pool), _me);
        QVERIFY(WaitFor(ticket));
        QVERIFY(ticket.result().has_value());
        // A ticket still waiting reads as an empty match id, whether the field is empty or absent,
        // because toString() gives an empty string for both.
        QCOMPARE(ticket.result()->value("matchId").toString(), QString());
        QCOMPARE(ticket.result()->value("playerId").toString(), _me);
        // Takes the ticket out again, since the later cases use the same player and the same pool.
        QVERIFY(WaitFor(MatchTicketModel::DeleteTicket(_me, pool)));
    }

    void refusedTicketsFailWithTheBackendsReason() {
        // Season 3 is one behind the backend's 4 and is the only argument that differs from
        // CreateOwnTicket's defaults, so the refusal can only concern the season.
        const auto refused = MatchTicketModel::CreateTicket(QStringLiteral("standard"), Version, 3,
                                                            QStringLiteral("Normal"), true);
        QVERIFY(WaitFor(refused));
        const auto error = ErrorOf(refused);
        QVERIFY(error.has_value());
        QCOMPARE(error->FunctionCode(), QStringLiteral("invalid-argument"));
        QVERIFY(error->Message().contains(QStringLiteral("season")));
    }

    void twoWaitingPlayersAreToldTheirMatch() {
        MatchTicketModel model;
        QSignalSpy found(&model, &MatchTicketModel::MatchFound);
        QSignalSpy gone(&model, &MatchTicketModel::TicketGone);
        const auto pool = CreateOwnTicket();
        QVERIFY(!pool.isEmpty());
        // Listening starts before the peer has a ticket, so the pairing happens to a ticket
        // already being followed.
        model.StartListening(pool, _me);
        OnlinePeer other(_client.Backend().Url());
        QVERIFY(other.SignIn());
        QVERIFY(other.Call(MatchTicketModel::CreateTicketFunction, TicketParams(4)));
        QVERIFY(found.wait(10000));
        const auto matchId = found.first().first().toString();
        const auto match = DocumentStoreClient::GetOne(QStringLiteral("matches"), matchId);
        QVERIFY(WaitFor(match));
        QVERIFY(match.result().has_value());
        // The players are keyed by id, so contains() is the test for taking part.
        const auto players = match.result()->value("players").toObject();
        QVERIFY(players.contains(_me) && players.contains(other.Id()));
        // Deleting one's paired ticket once the match started is no reason to ask again.
        QVERIFY(WaitFor(MatchTicketModel::DeleteTicket(_me, pool)));
        // A signal that should not come cannot be waited for. The event loop runs for 300 ms, six
        // pairing intervals of 50 ms, before the count is read.
        QTest::qWait(300);
        QCOMPARE(gone.count(), 0);
        model.StopListening();
    }

    void aTicketThatGoesWhileWaitingIsReported() {
        MatchTicketModel model;
        QSignalSpy gone(&model, &MatchTicketModel::TicketGone);
        QSignalSpy found(&model, &MatchTicketModel::MatchFound);
        const auto pool = CreateOwnTicket();
        model.StartListening(pool, _me);
        // Listening is not in place as soon as StartListening() returns. Waiting here makes sure
        // the ticket vanishes while it is being watched.
        QTRY_VERIFY_WITH_TIMEOUT(model.IsListening(), 5000);
        // What the backend's expiry does, seen from the owner's side.
        const auto deleted =
            DocumentStoreClient::DeleteOne(MatchTicketModel::TicketsPath(pool), _me);
        QVERIFY(WaitFor(deleted));
        QVERIFY(!ErrorOf(deleted));
        // The snapshot may come before the delete's reply.
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, 5000);
        QCOMPARE(found.count(), 0);
    }

    void nothingIsReportedAfterCancelling() {
        MatchTicketModel model;
        QSignalSpy gone(&model, &MatchTicketModel::TicketGone);
        const auto pool = CreateOwnTicket();
        model.StartListening(pool, _me);
        QTRY_VERIFY_WITH_TIMEOUT(model.IsListening(), 5000);
        // Stopping before the delete is what keeps TicketGone quiet. In the case above the model
        // is still listening when the ticket goes, and reports it once.
        model.StopListening();
        const auto deleted = MatchTicketModel::DeleteTicket(_me, pool);
        QVERIFY(WaitFor(deleted));
        QVERIFY(deleted.result());
        QTest::qWait(300);
        QCOMPARE(gone.count(), 0);
        QVERIFY(!model.IsListening());
    }

    // Last: it moves the season on for the rest of the program.
    void ticketsFollowTheSeasonAfterItIsClosed() {
        // A single shared instance: its season, and the following of it, last beyond this case
        // until StopFollowingSeason() is called.
        auto& players = PlayerManager::Instance();
        QSignalSpy standard(&players, &PlayerManager::StandardRecordSubject);
        QSignalSpy seasons(&players, &PlayerManager::SeasonChanged);
        players.FindCurrentSeasonRecords(_me);
        QTRY_COMPARE_WITH_TIMEOUT(standard.count(), 1, 5000);
        QCOMPARE(players.CurrentSeason(), 4);
        QVERIFY(_client.Backend().Admin({QStringLiteral("close-season")}).has_value());
        QVERIFY(seasons.wait(10000));
        // The signal carries the new season's number: closing 4 gives 5, and CurrentSeason()
        // agrees.
        QCOMPARE(seasons.first().first().toInt(), 5);
        QCOMPARE(players.CurrentSeason(), 5);
        // The records of the new season are read again.
        QTRY_COMPARE_WITH_TIMEOUT(standard.count(), 2, 5000);
        QCOMPARE(players.StandardRecordEntity().season, 5);
        QCOMPARE(CreateOwnTicket(players.CurrentSeason()), QStringLiteral("standard-5"));
        RoomMatchRuleEntity rules;
        rules.TimeLimit = 60;
        const auto room =
            RoomModel::CreateRoom(players.CurrentSeason(), rules, QStringLiteral("Normal"), true);
        QVERIFY(WaitFor(room));
        QVERIFY(!ErrorOf(room));
        // Ends the following before cleanupTestCase stops the backend.
        players.StopFollowingSeason();
    }
};

// A class with Q_OBJECT inside a .cpp needs its generated moc code included after the class, which
// the next line does.
QTEST_MAIN(MatchTicketTest)
#include "MatchTicket_test.moc"
