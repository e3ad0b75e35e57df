/*
 * Checks the client's backend layer, from sign-in to push registration, against one server process
 * that the whole run shares. initTestCase starts it, builds the services and signs in; the test
 * slots then run in the order they are declared, on the same services and device folder. A test
 * that drops the session or stops the server must therefore leave both working for the next one.
 * Calls return futures: wait with WaitFor, then look at ErrorOf or the result.
 */
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/CloudFunctionClient.h"
#include "Common/CloudStorageClient.h"
#include "Common/DocumentStoreClient.h"
#include "Common/DocumentStoreListener.h"
#include "Common/ImageLoader.h"
#include "Common/RemoteConfigClient.h"
#include "Common/Services.h"
#include "Common/SimpleMessageResponse.h"
#include "Common/UserPreferences.h"
#include "Common/Util/JsonText.h"
#include "TestSupport.h"
#include "Title/PushNotification/PushNotificationManager.h"

using namespace Zelbar::Common;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::WaitFor;

namespace {
// What test_echo sends back: the caller's id and the parameters of the request. Parsing never
// fails here; an absent key gives an empty string, which the comparisons in the test then catch.
struct EchoResponse {
    QString Caller;
    QString MatchTicketPoolId;
    static std::optional<EchoResponse> FromJson(const QJsonObject& object) {
        const auto params = Util::JsonText::ValueIgnoringCase(object, "Params").toObject();
        return EchoResponse{
            Util::JsonText::ValueIgnoringCase(object, "Caller").toString(),
            Util::JsonText::ValueIgnoringCase(params, "MatchTicketPoolId").toString()};
    }
};

// Takes a real boolean only. With the key missing, or holding 1 or "true", FromJson gives nullopt,
// which is not the same as a valid false.
struct MaintenanceEntity {
    bool IsUnderMaintenance = false;
    static std::optional<MaintenanceEntity> FromJson(const QJsonObject& object) {
        const auto value = Util::JsonText::ValueIgnoringCase(object, "IsUnderMaintenance");
        return value.isBool() ? std::optional(MaintenanceEntity{value.toBool()}) : std::nullopt;
    }
};
}  // namespace

// Everything here talks to a real zelbar-backend on loopback.
class BackendTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendProcess> _backend;
    // Members are destroyed in reverse order, so the services go before the backend process
    // declared above them.
    std::unique_ptr<Services> _services;
    // Not owned: points into _services and is valid only as long as that lives.
    BackendAppConfigurator* _configurator = nullptr;
    // Stands for the player's device. The token file in it outlives each Authenticator, which is
    // what makes a later sign-in the same player.
    QTemporaryDir _device;
    std::unique_ptr<Authenticator> _authenticator;

    // Gives the signed-in user's id, or an empty string when no CurrentUserChanged comes within 5
    // seconds. The spy is set up before CheckLogin so that it is already listening when the
    // sign-in begins.
    QString SignIn() {
        QSignalSpy users(_authenticator.get(), &Authenticator::CurrentUserChanged);
        _authenticator->CheckLogin();
        if (!users.wait(5000)) {
            return {};
        }
        return users.first().first().value<AuthUser>().UserId;
    }

    // A failed QVERIFY returns from this helper alone: the test is marked failed, but the lines
    // after the call still run.
    void ResetAndSignIn() {
        const auto ready = _configurator->Reset();
        QVERIFY(WaitFor(ready));
        QVERIFY(!ErrorOf(ready));
        QVERIFY(!SignIn().isEmpty());
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        _backend = std::make_unique<BackendProcess>();
        QVERIFY(_backend->Start());
        Services::Parts parts;
        parts.backend = std::make_unique<BackendAppConfigurator>(_backend->Url());
        // Taken before the move below, after which parts.backend is null.
        _configurator = parts.backend.get();
        _services = std::make_unique<Services>(std::move(parts));
        _authenticator = std::make_unique<Authenticator>(
            AuthTokenStore(_device.filePath(QStringLiteral("auth-token"))));
        ResetAndSignIn();
    }

    void cleanupTestCase() {
        _configurator = nullptr;
        _services.reset();
    }

    void aRestartSignsInAsTheSamePlayer() {
        const auto first = _authenticator->GetUserId();
        QCOMPARE(first.size(), 28);
        // A new process on the same device: new connection, new authenticator, same file.
        QVERIFY(WaitFor(_configurator->Reset()));
        QVERIFY(_authenticator->GetUserId().isEmpty());  // the old session went with the reset
        // Only the file ties the new object to the old player; with an empty folder the sign-in
        // would give another one, as the next test shows.
        _authenticator = std::make_unique<Authenticator>(
            AuthTokenStore(_device.filePath(QStringLiteral("auth-token"))));
        QCOMPARE(SignIn(), first);
        QCOMPARE(_authenticator->GetUserId(), first);
        QVERIFY(!_authenticator->IsLoggedInWithGoogle());
    }

    // The first reset clears the current session so that the other device signs in afresh. The
    // second ends that session, and SignIn brings back the main player for the following tests.
    void anotherDeviceIsAnotherPlayer() {
        QTemporaryDir otherDevice;
        const auto mine = _authenticator->GetUserId();
        QVERIFY(WaitFor(_configurator->Reset()));
        Authenticator other(AuthTokenStore(otherDevice.filePath(QStringLiteral("auth-token"))));
        QSignalSpy users(&other, &Authenticator::CurrentUserChanged);
        other.CheckLogin();
        QVERIFY(users.wait(5000));
        QVERIFY(other.GetUserId() != mine);
        QVERIFY(WaitFor(_configurator->Reset()));
        QVERIFY(!SignIn().isEmpty());
    }

    void documentsRoundTrip() {
        const auto me = _authenticator->GetUserId();
        const QJsonObject profile{
            {"name", "Ada"},
            {"createdAt", DocumentStoreClient::Timestamp(QDateTime::currentDateTime())}};
        const auto written = DocumentStoreClient::Set("users", me, profile);
        QVERIFY(WaitFor(written));
        QCOMPARE(written.result(), profile);  // the very record that was passed in
        // The dotted key is a path: it puts wins inside stats and leaves name and createdAt as
        // they were, which the read below confirms.
        const auto updated = DocumentStoreClient::Update("users", me, {{"stats.wins", 3}});
        QVERIFY(WaitFor(updated));
        QVERIFY(updated.result());
        const auto read = DocumentStoreClient::GetOne("users", me);
        QVERIFY(WaitFor(read));
        QCOMPARE(read.result()->value("name").toString(), QStringLiteral("Ada"));
        QCOMPARE(read.result()->value("stats").toObject().value("wins").toInt(), 3);
        QVERIFY(read.result()->value("createdAt").toObject().contains("$timestamp"));
        QVERIFY(WaitFor(DocumentStoreClient::DeleteOne("users", me)));
        const auto missing = DocumentStoreClient::GetOne("users", me);
        QVERIFY(WaitFor(missing));
        QCOMPARE(missing.result(), std::nullopt);  // a missing document is not a failure
    }

    void queriesDeliverNullOrEmptyWhenNothingMatches() {
        const auto query = DocumentStoreClient::GetCollectionRef("devices").WhereEqualTo(
            "playerId", _authenticator->GetUserId());
        const auto one = DocumentStoreClient::GetOne(query);
        const auto list = DocumentStoreClient::GetList(query);
        QVERIFY(WaitFor(one) && WaitFor(list));
        QCOMPARE(one.result(), std::nullopt);
        QVERIFY(list.result().isEmpty());
    }

    // A refused read arrives as an error in the finished future, with a code, whereas a missing
    // document is a plain nullopt. For the update only the presence of an error is checked, not
    // its code.
    void failuresArriveAsErrorsWithTheServersCode() {
        const auto denied = DocumentStoreClient::GetOne("users", "someone-else");
        QVERIFY(WaitFor(denied));
        QCOMPARE(ErrorOf(denied)->Code(), QStringLiteral("permission-denied"));
        const auto missing = DocumentStoreClient::Update("users", "nobody", {{"a", 1}});
        QVERIFY(WaitFor(missing));
        QVERIFY(ErrorOf(missing).has_value());
    }

    // Snapshots count the writes that took effect: one for the state at connecting, n = 0, and one
    // each for 1 and 2. Were the second update merged with the first, the count would stay at 2.
    void eachCallIsANewRequest() {
        const auto me = _authenticator->GetUserId();
        QVERIFY(WaitFor(DocumentStoreClient::Set("users", me, {{"n", 0}})));
        DocumentStoreListener listener;
        QSignalSpy snapshots(&listener, &IBidirectionable::Received);
        listener.Connect("users", me);
        QVERIFY(snapshots.wait(5000));
        QVERIFY(WaitFor(DocumentStoreClient::Update("users", me, {{"n", 1}})));
        QVERIFY(WaitFor(DocumentStoreClient::Update("users", me, {{"n", 2}})));
        QTRY_COMPARE(snapshots.count(), 3);  // the first state, then one per write
        QCOMPARE(snapshots.last().first().value<std::optional<QJsonObject>>()->value("n").toInt(),
                 2);
    }

    // Snapshots the server still pushes on the connection for any listener of `id`.
    static int RawSnapshotsAfterAWrite(const QString& id, int value) {
        // Spies on the connection and not on a listener object, because a stopped listener could
        // hide snapshots that the server still sends. The spy does not filter by document, so no
        // other listener should see a change meanwhile.
        QSignalSpy raw(DocumentStoreClient::DocumentStore(), &Backend::BackendConnection::Snapshot);
        if (!WaitFor(DocumentStoreClient::Set("users", id, {{"n", value}}))) {
            // Can never equal an expected count, so a failed write is not taken for silence.
            return -1;
        }
        QTest::qWait(200);
        return static_cast<int>(raw.count());
    }

    // Stop comes before the reply to the listen request. The write afterwards shows that listening
    // has ended on the server too, and not just the delivery to this object.
    void aListenerStoppedBeforeTheServerAnsweredIsGoneOnTheServer() {
        const auto me = _authenticator->GetUserId();
        DocumentStoreListener listener;
        QSignalSpy snapshots(&listener, &IBidirectionable::Received);
        listener.Connect("users", me);
        listener.Stop();
        QTest::qWait(300);  // the listen reply arrives after the stop
        QCOMPARE(RawSnapshotsAfterAWrite(me, 40), 0);
        QCOMPARE(snapshots.count(), 0);
        QVERIFY(!listener.IsListening());
    }

    void aListenerMovedToAnotherDocumentDeliversOnlyThatOne() {
        const auto me = _authenticator->GetUserId();
        QVERIFY(WaitFor(DocumentStoreClient::Set("users", me, {{"n", 1}})));
        DocumentStoreListener listener;
        QSignalSpy snapshots(&listener, &IBidirectionable::Received);
        listener.Connect("users", me);
        listener.Connect("news/updates/items", "no-such-item");  // before the first reply
        QVERIFY(snapshots.wait(5000));
        QTest::qWait(300);
        QCOMPARE(snapshots.count(), 1);
        // The player's document exists with n = 1, so a null snapshot can only have come from the
        // second, absent one.
        QCOMPARE(snapshots.first().first().value<std::optional<QJsonObject>>(), std::nullopt);
        // The first document's listener was given back: its writes reach nobody.
        QCOMPARE(RawSnapshotsAfterAWrite(me, 41), 0);
        QCOMPARE(snapshots.count(), 1);
    }

    // The counts follow the steps: 1 for the missing document, 2 after Set, 3 after Send, and
    // still 3 after a write that follows Stop. Deleting first is needed because earlier tests
    // leave a document behind.
    void aListenerSeesNullThenTheDocumentAndSendsUpdates() {
        const auto me = _authenticator->GetUserId();
        QVERIFY(WaitFor(DocumentStoreClient::DeleteOne("users", me)));
        DocumentStoreListener listener;
        QSignalSpy snapshots(&listener, &IBidirectionable::Received);
        const auto early = listener.Send({{"x", 1}});
        listener.Connect("users", me);
        QVERIFY(snapshots.wait(5000));
        QCOMPARE(snapshots.first().first().value<std::optional<QJsonObject>>(), std::nullopt);
        QVERIFY(WaitFor(DocumentStoreClient::Set("users", me, {{"x", 0}})));
        QTRY_COMPARE(snapshots.count(), 2);
        const auto sent = listener.Send({{"x", 5}});
        QVERIFY(WaitFor(sent));
        QVERIFY(sent.result());
        QTRY_COMPARE(snapshots.count(), 3);
        QCOMPARE(snapshots.last().first().value<std::optional<QJsonObject>>()->value("x").toInt(),
                 5);
        listener.Stop();
        QVERIFY(!listener.IsListening());
        QVERIFY(WaitFor(DocumentStoreClient::Update("users", me, {{"x", 6}})));
        QTest::qWait(100);
        QCOMPARE(snapshots.count(), 3);  // stopped: nothing more
    }

    // The key goes out as matchTicketPoolId and is read as MatchTicketPoolId, so an exact lookup
    // would give an empty string. The second call only needs a reply that becomes a
    // SimpleMessageResponse without an error.
    void callableFunctionsMatchKeysRegardlessOfCase() {
        const auto echo = CloudFunctionClient::Request<EchoResponse>(
            "test_echo", {{"matchTicketPoolId", "pool-7"}});
        QVERIFY(WaitFor(echo));
        QCOMPARE(echo.result().Caller, _authenticator->GetUserId());
        QCOMPARE(echo.result().MatchTicketPoolId, QStringLiteral("pool-7"));
        const auto acknowledged = CloudFunctionClient::Request<SimpleMessageResponse>(
            "test_echo", {{"message", "ignored"}});
        QVERIFY(WaitFor(acknowledged));
        QVERIFY(!ErrorOf(acknowledged));
    }

    // test_fail answers with the code and message it was given, so both can be compared word for
    // word. An unknown function name fails the same way, with not-found.
    void aFailingFunctionCarriesItsMessage() {
        const auto failed = CloudFunctionClient::Request<SimpleMessageResponse>(
            "test_fail", {{"code", "room-full"}, {"message", "The room is full"}});
        QVERIFY(WaitFor(failed));
        const auto error = ErrorOf(failed);
        QVERIFY(error.has_value());
        QCOMPARE(error->Message(), QStringLiteral("The room is full"));
        QCOMPARE(error->FunctionCode(), QStringLiteral("room-full"));
        const auto unknown = CloudFunctionClient::Request("v9_nothing");
        QVERIFY(WaitFor(unknown));
        QCOMPARE(ErrorOf(unknown)->FunctionCode(), QStringLiteral("not-found"));
    }

    // The value is set while the client is already running, so it must be fetched at the call. The
    // extra key "until" does no harm, and an absent parameter is an error rather than a default.
    void remoteParametersAreReadFreshAndParsed() {
        QVERIFY(_backend->SetConfig("maintenance", R"({"isUnderMaintenance": true, "until": 0})"));
        const auto maintenance = RemoteConfigClient::FetchParam<MaintenanceEntity>("maintenance");
        QVERIFY(WaitFor(maintenance));
        QVERIFY(maintenance.result().IsUnderMaintenance);
        const auto absent = RemoteConfigClient::FetchParam<MaintenanceEntity>("no_such_key");
        QVERIFY(WaitFor(absent));
        QVERIFY(ErrorOf(absent).has_value());
    }

    // Only the address is built, so news/a.png need not exist: its path gets /files/ in front, and
    // the port is the one this run's server listens on.
    void storedFilesHavePublicAddressesOnTheBackend() {
        const auto url = CloudStorageClient::GetPublicUri(_backend->Url(), "news/a.png");
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.port(), _backend->Url().port());
        QCOMPARE(url.path(), QStringLiteral("/files/news/a.png"));
    }

    void picturesDownloadOnceAndFailuresAreNotCached() {
        const QString storage = _backend->DataDir() + "/data/storage/news";
        QVERIFY(QDir().mkpath(storage));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(storage + "/banner.png"));
        const auto url = CloudStorageClient::GetPublicUri(_backend->Url(), "news/banner.png");
        // Earlier downloads may already be counted, so the test compares growth: one more after
        // the first download, and no more after the failure.
        const auto cachedBefore = ImageLoader::CachedCount();
        const auto first = ImageLoader::DownloadTexture(url);
        QVERIFY(WaitFor(first));
        QCOMPARE(first.result().size(), QSize(40, 20));
        QCOMPARE(ImageLoader::CachedCount(), cachedBefore + 1);
        // With the file gone, the second download cannot succeed by asking the server; being
        // finished at once, without a wait, shows the same.
        QFile::remove(storage + "/banner.png");
        const auto second = ImageLoader::DownloadTexture(url);  // from the cache
        QVERIFY(second.isFinished());
        QCOMPARE(second.result().size(), QSize(40, 20));
        const auto missing = ImageLoader::DownloadTexture(
            CloudStorageClient::GetPublicUri(_backend->Url(), "news/missing.png"));
        QVERIFY(WaitFor(missing));
        QVERIFY(ErrorOf(missing).has_value());
        QCOMPARE(ImageLoader::CachedCount(), cachedBefore + 1);
    }

    void losingTheServerFailsRequestsAndTellsListeners() {
        const auto me = _authenticator->GetUserId();
        QVERIFY(WaitFor(DocumentStoreClient::Set("users", me, {{"n", 0}})));
        DocumentStoreListener listener;
        QSignalSpy snapshots(&listener, &IBidirectionable::Received);
        QSignalSpy failures(&listener, &IBidirectionable::Failed);
        listener.Connect("users", me);
        QVERIFY(snapshots.wait(5000));
        auto* store = _configurator->DocumentStore();
        // Shorter than the 5 seconds waited below, so a request made while the server is down can
        // end by its own limit.
        store->SetRequestTimeout(1500);
        _backend->Stop();
        QTRY_COMPARE(failures.count(), 1);
        const auto whileDown = DocumentStoreClient::GetOne("users", me);
        QVERIFY(WaitFor(whileDown, 5000));  // fails in time, never hangs
        QVERIFY(ErrorOf(whileDown).has_value());

        // The connection comes back by itself and resumes the session for callers that retry.
        QVERIFY(_backend->Restart());
        // Raised again before the retry, so the short limit does not carry over into this read or
        // later tests.
        store->SetRequestTimeout(15000);
        QTRY_VERIFY_WITH_TIMEOUT(store->IsOpen(), 15000);
        const auto retried = DocumentStoreClient::GetOne("users", me);
        QVERIFY(WaitFor(retried));
        QVERIFY(!ErrorOf(retried));
        QCOMPARE(retried.result()->value("n").toInt(), 0);
    }

    void aFirstStartRegistersTheDeviceOnce() {
        QTemporaryDir folder;
        UserPreferences preferences(folder.filePath("p.ini"));
        const auto me = _authenticator->GetUserId();
        using Zelbar::Title::PushNotification::PushNotificationManager;
        PushNotificationManager first(me, preferences, "ja");
        QVERIFY(!first.HasDeviceEntity());
        QSignalSpy finished(&first, &PushNotificationManager::IsFinished);
        first.OptInPushNotification();
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.first().first().toBool(), true);
        const auto deviceId = preferences.GetDeviceId();
        QVERIFY(deviceId.has_value());
        QCOMPARE(deviceId->size(), 32);
        std::optional<QJsonObject> document;
        // Does not rely on the document being there when IsFinished comes: the read is repeated
        // for up to 5 seconds. The assignment inside the condition keeps the latest result; an
        // absent document makes it false and asks again, so after success document holds a value.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const auto read = DocumentStoreClient::GetOne("devices", *deviceId);
                return WaitFor(read) && !ErrorOf(read) && (document = read.result());
            }(),
            5000);
        QCOMPARE(document->value("playerId").toString(), me);
        QCOMPARE(document->value("platform").toString(), QStringLiteral("desktop"));
        QCOMPARE(document->value("locale").toString(), QStringLiteral("ja"));
        QCOMPARE(document->value("createdAt"), document->value("updatedAt"));
        // A token the backend issued, so that it can deliver; times as the store's timestamps.
        QCOMPARE(document->value("token").toString().size(), 43);
        QVERIFY(document->value("createdAt").toObject().contains("$timestamp"));

        // Later starts find the stored id and neither ask nor write again.
        PushNotificationManager later(me, preferences, "ja");
        QVERIFY(later.HasDeviceEntity());
        // The device is already registered, so this token must be dropped; the wait gives an
        // unwanted write time to reach the server before the comparison.
        later.OnTokenReceived("another-token");
        QTest::qWait(100);
        const auto again = DocumentStoreClient::GetOne("devices", *deviceId);
        QVERIFY(WaitFor(again));
        QCOMPARE(again.result()->value("token"), document->value("token"));
    }

    // With the server down, Reset must end in an error and leave the configurator fit for another
    // try. The final read needs no document, since a missing one is no failure; it shows that the
    // new session is accepted.
    void resetReconnectsAfterTheServerIsBack() {
        _backend->Stop();
        const auto failed = _configurator->Reset();
        QVERIFY(WaitFor(failed));
        QVERIFY(ErrorOf(failed).has_value());
        QVERIFY(_backend->Restart());
        ResetAndSignIn();
        const auto read = DocumentStoreClient::GetOne("users", _authenticator->GetUserId());
        QVERIFY(WaitFor(read));
        QVERIFY(!ErrorOf(read));
    }
};

// Runs without a display; QImage needs no GUI application.
QTEST_GUILESS_MAIN(BackendTest)
#include "Backend_test.moc"
