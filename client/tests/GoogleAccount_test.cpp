/*
 * Runs the app's Google linking and sign-in flows end to end, with a real backend process and a
 * local OAuth provider. The provider, the backend and the Services are created once and shared by
 * all tests, so accounts linked in one test still exist in the next. A device is a temporary
 * directory holding the kept sign-in: Start() on the same directory acts as a restart of the app,
 * and on a new one as a new player. A test usually calls Start(), then SignIn(), then links or
 * logs in, after steering the provider through its public fields.
 */
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/Services.h"
#include "TestOAuthProvider.h"
#include "TestSupport.h"

using namespace Zelbar::Common;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::TestOAuthProvider;
using Zelbar::Tests::WaitFor;
using LinkResult = Authenticator::AccountLinkResultType;
using Refusal = std::function<void(TestOAuthProvider&)>;
// Makes the function type known to Qt's meta-type system, through which the test data table stores
// its columns and QFETCH reads them.
Q_DECLARE_METATYPE(Refusal)

// Linking and signing in with Google against a real zelbar-backend that trusts the local
// test provider; the "browser" follows the authorization address itself.
class GoogleAccountTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestOAuthProvider> _provider;
    // Declared after the provider, so the backend process is let go before the provider whose keys
    // it relies on.
    std::unique_ptr<BackendProcess> _backend;
    std::unique_ptr<Services> _services;
    // Not owned: it points to the configurator inside _services and is valid only as long as that
    // object lives.
    BackendAppConfigurator* _configurator = nullptr;
    // Holds the provider's jwks.json for the backend. It belongs to the class and not to a test,
    // because the backend is restarted between tests with the same path.
    QTemporaryDir _keys;
    QNetworkAccessManager _browser;

    // One process of the app on the device whose kept sign-in lives in `device`; it learns the
    // client id from the backend.
    std::unique_ptr<Authenticator> Start(const QTemporaryDir& device) {
        auto settings = _provider->Settings();
        // Emptied so that the client id can come only from the backend; otherwise the test of the
        // published id would prove nothing.
        settings.clientId.clear();
        auto authenticator = std::make_unique<Authenticator>(
            AuthTokenStore(device.filePath(QStringLiteral("auth-token"))), settings);
        // Instead of opening a browser, the page is requested with a plain GET. The lambda
        // captures this, so the authenticator must not outlive the test object.
        authenticator->SetOpenBrowser(
            [this](const QUrl& url) { _browser.get(QNetworkRequest(url)); });
        return authenticator;
    }

    // A fresh connection and the start-up's sign-in; the signed-in user's id.
    QString SignIn(Authenticator& authenticator) {
        // An empty result stands for any failure here: no connection, an error while connecting,
        // or no user within 10 seconds. Callers check for it before they rely on the id.
        const auto ready = _configurator->Reset();
        if (!WaitFor(ready) || ErrorOf(ready)) {
            return {};
        }
        // The spy is attached before CheckLogin(), so it is already listening when the sign-in
        // reports its user.
        QSignalSpy users(&authenticator, &Authenticator::CurrentUserChanged);
        authenticator.CheckLogin();
        return users.wait(10000) ? authenticator.GetUserId() : QString();
    }

    template <typename T>
    static T ResultOf(const QFuture<T>& future) {
        // QVERIFY cannot be used here because it expands to a bare return, which does not compile
        // in a function with a result. qFatal ends the whole run instead. Tests that expect an
        // error therefore use WaitFor and ErrorOf directly.
        if (!WaitFor(future, 20000)) {
            qFatal("the sign-in flow did not finish");
        }
        if (const auto error = ErrorOf(future)) {
            qFatal("the sign-in flow failed: %s", error->what());
        }
        return future.result();
    }

    // Writes the settings and starts nothing, despite its name. Callers follow it with Start() or
    // Restart() for the provider entry to take effect.
    void StartBackend() {
        _backend->SetSettings(
            {{"identityProviders",
              QJsonArray{_provider->BackendEntry(_keys.filePath(QStringLiteral("jwks.json")))}}});
    }

    // A player whose Google account is `subject`; their id.
    QString LinkedPlayer(const QString& subject) {
        // The device disappears on return, but the link remains on the backend. A subject can be
        // used for one player only: a second call with the same one would get AlreadyLinked and
        // return an empty id.
        QTemporaryDir device;
        auto owner = Start(device);
        const auto ownerId = SignIn(*owner);
        _provider->subject = subject;
        if (ownerId.isEmpty() || ResultOf(owner->LinkWithGoogle()) != LinkResult::Succeed) {
            return {};
        }
        return ownerId;
    }

private Q_SLOTS:
    void initTestCase() {
        // Skipping here skips all the tests, since none can run without the backend program.
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        _provider = std::make_unique<TestOAuthProvider>();
        _backend = std::make_unique<BackendProcess>();
        // The order matters: the settings are built from the provider, and they must be in place
        // before the process starts.
        StartBackend();
        QVERIFY(_backend->Start());
        Services::Parts parts;
        parts.backend = std::make_unique<BackendAppConfigurator>(_backend->Url());
        // The raw pointer is taken before parts is moved, because the moved-from unique_ptr is
        // empty afterwards.
        _configurator = parts.backend.get();
        _services = std::make_unique<Services>(std::move(parts));
    }

    void init() {
        // Runs before each test and each data row, so a refusal set by one does not leak into the
        // next. The subject is not reset; tests that get as far as an account set their own.
        _provider->refuse = false;
        _provider->rejectTokens = false;
        _provider->claims = {};
    }

    void cleanupTestCase() {
        // Cleared first because it points into _services. Both steps also work on null pointers,
        // as after a skipped initTestCase.
        _configurator = nullptr;
        _services.reset();
    }

    void anAnonymousPlayerIsNotLoggedInWithGoogle() {
        QTemporaryDir device;
        auto authenticator = Start(device);
        QVERIFY(!SignIn(*authenticator).isEmpty());
        QVERIFY(authenticator->CurrentUser()->ProviderIds.isEmpty());
        QVERIFY(!authenticator->IsLoggedInWithGoogle());
        // The expected critical message has to be announced before the call. If it never appears,
        // the test fails, so this also checks that the error is logged.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SignInWithCredentialAsync"));
        const auto login = authenticator->LoginWithGoogle();  // no account was offered
        QVERIFY(WaitFor(login));
        QVERIFY(ErrorOf(login).has_value());
    }

    void theClientIdIsTheOneTheBackendPublishes() {
        QTemporaryDir device;
        auto authenticator = Start(device);
        QVERIFY(!SignIn(*authenticator).isEmpty());
        // The id is empty after signing in and becomes known once OffersGoogle() has asked the
        // backend.
        QVERIFY(authenticator->ClientId().isEmpty());
        const auto offered = authenticator->OffersGoogle();
        QVERIFY(WaitFor(offered));
        QVERIFY(offered.result());
        const QString audience = TestOAuthProvider::ClientId();
        QCOMPARE(authenticator->ClientId(), audience);
        _provider->subject = QStringLiteral("published");
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::Succeed);
        // Checks the provider's side as well: the published id is the one that was really sent in
        // the authorization request.
        QCOMPARE(_provider->lastClientId, audience);
    }

    void aBackendWithoutProvidersOffersNoGoogle() {
        // Empty settings contain no identity providers. OffersGoogle() then answers false without
        // an error, while linking fails with the code "unavailable".
        _backend->SetSettings({});
        QVERIFY(_backend->Restart());
        QTemporaryDir device;
        auto authenticator = Start(device);
        QVERIFY(!SignIn(*authenticator).isEmpty());
        const auto offered = authenticator->OffersGoogle();
        QVERIFY(WaitFor(offered));
        QVERIFY(!offered.result());
        const auto linked = authenticator->LinkWithGoogle();
        QVERIFY(WaitFor(linked));
        QCOMPARE(ErrorOf(linked)->Code(), QStringLiteral("unavailable"));
        QVERIFY(!authenticator->IsLoggedInWithGoogle());
        // Puts the provider entry back, because the following tests use the same backend.
        StartBackend();
        QVERIFY(_backend->Restart());
    }

    void aLinkedAccountIsKeptAcrossRestarts() {
        QTemporaryDir device;
        auto authenticator = Start(device);
        const auto userId = SignIn(*authenticator);
        QVERIFY(!userId.isEmpty());
        // Attached after the sign-in, so the one signal counted below comes from linking alone.
        QSignalSpy users(authenticator.get(), &Authenticator::CurrentUserChanged);
        _provider->subject = QStringLiteral("linker");
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::Succeed);
        QVERIFY(authenticator->IsLoggedInWithGoogle());
        QCOMPARE(users.count(), 1);  // the same player, now with Google
        const auto published = users.first().first().value<AuthUser>();
        QCOMPARE(published.UserId, userId);
        QCOMPARE(published.ProviderIds, QStringList{Authenticator::GoogleProviderId});
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::Succeed);  // again: fine

        // A second Authenticator on the same directory has only the kept token to go by, and must
        // come back as the same player with Google still linked.
        auto restarted = Start(device);
        QCOMPARE(SignIn(*restarted), userId);
        QVERIFY(restarted->IsLoggedInWithGoogle());
    }

    void anAccountOfAnotherPlayerIsOfferedAndSignsInAsThem() {
        const auto ownerId = LinkedPlayer(QStringLiteral("owner"));
        QVERIFY(!ownerId.isEmpty());
        QTemporaryDir device;
        auto authenticator = Start(device);
        const auto anonymousId = SignIn(*authenticator);
        QVERIFY(!anonymousId.isEmpty() && anonymousId != ownerId);
        QTest::ignoreMessage(QtCriticalMsg, "code: 10");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^message: "));
        // The account belongs to the owner, so linking is refused and the anonymous player stays
        // signed in. The refused account is kept as an offer, which LoginWithGoogle() takes up
        // below.
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::AlreadyLinked);
        QVERIFY(!authenticator->IsLoggedInWithGoogle());
        QCOMPARE(authenticator->GetUserId(), anonymousId);  // nothing changed yet

        QSignalSpy users(authenticator.get(), &Authenticator::CurrentUserChanged);
        const auto login = authenticator->LoginWithGoogle();
        // A second call while the first is still running must also end in success, not in an error
        // or a different user.
        const auto tappedTwice = authenticator->LoginWithGoogle();
        QVERIFY(ResultOf(login));
        QVERIFY(ResultOf(tappedTwice));
        QCOMPARE(authenticator->GetUserId(), ownerId);
        QVERIFY(authenticator->IsLoggedInWithGoogle());
        QVERIFY(!users.isEmpty());
        // Looks at the last signal, as the number of changes on the way to the owner is not fixed
        // by this test.
        QCOMPARE(users.last().first().value<AuthUser>().UserId, ownerId);

        // The device must now keep the owner's sign-in in place of the anonymous one.
        auto restarted = Start(device);
        QCOMPARE(SignIn(*restarted), ownerId);
        QVERIFY(restarted->IsLoggedInWithGoogle());
    }

    void closingTheConsentPageCancelsAndChangesNothing() {
        QTemporaryDir device;
        auto authenticator = Start(device);
        const auto userId = SignIn(*authenticator);
        _provider->refuse = true;
        QTest::ignoreMessage(QtCriticalMsg, "GoogleSignIn was canceled.");
        // Canceling is a normal result and not an error: the future finishes with Canceled, so
        // ResultOf() can be used.
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::Canceled);
        QCOMPARE(authenticator->GetUserId(), userId);
        QVERIFY(!authenticator->IsLoggedInWithGoogle());
    }

    void refusalsOfTheProviderOrTheBackendAreErrors_data() {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("logged");
        // The first row fails at the provider, when the code is exchanged. In the second the
        // provider hands out a token, but its audience is another app and the backend rejects it,
        // so a different message is logged.
        QTest::addRow("the provider refuses the code")
            << Refusal([](TestOAuthProvider& provider) { provider.rejectTokens = true; })
            << "^GoogleSignIn encountered an error: ";
        QTest::addRow("a token for another app") << Refusal([](TestOAuthProvider& provider) {
            provider.claims = {{"aud", "someone-else"}};
        }) << "^code: invalid-token$";
    }

    void refusalsOfTheProviderOrTheBackendAreErrors() {
        QFETCH(Refusal, refusal);
        QFETCH(QString, logged);
        QTemporaryDir device;
        auto authenticator = Start(device);
        const auto userId = SignIn(*authenticator);
        _provider->subject = QStringLiteral("refused");
        refusal(*_provider);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(logged));
        const auto linked = authenticator->LinkWithGoogle();
        // ResultOf() would end the run on an error, so the future is checked by hand. The player
        // must stay as before and the error must carry a text.
        QVERIFY(WaitFor(linked, 20000));
        QVERIFY(ErrorOf(linked).has_value());
        QVERIFY(!ErrorOf(linked)->Message().isEmpty());
        QCOMPARE(authenticator->GetUserId(), userId);
        QVERIFY(!authenticator->IsLoggedInWithGoogle());
    }

    void aKeptAccountThatNoLongerPassesAsksGoogleAgain() {
        const auto ownerId = LinkedPlayer(QStringLiteral("traveller"));
        QVERIFY(!ownerId.isEmpty());
        QTemporaryDir device;
        auto authenticator = Start(device);
        const auto anonymousId = SignIn(*authenticator);
        // Leaves the authenticator with the owner's account on offer, together with the ID token
        // that is about to become unusable.
        QCOMPARE(ResultOf(authenticator->LinkWithGoogle()), LinkResult::AlreadyLinked);
        // The provider's keys change: the kept ID token no longer passes the backend.
        _provider->RotateKeys();
        // The settings are built again from the provider after the rotation, and the restart makes
        // the backend use them.
        StartBackend();
        QVERIFY(_backend->Restart());

        _provider->refuse = true;
        QTest::ignoreMessage(QtCriticalMsg, "SignInWithCredentialAsync was canceled.");
        // With the kept token refused, the login asks Google again. The provider refuses as well,
        // so the result is false, which means canceled and not failed.
        QCOMPARE(ResultOf(authenticator->LoginWithGoogle()), false);
        // The anonymous sign-in returns some time after the login has ended, so the id is polled
        // for up to 15 seconds instead of compared once.
        QTRY_COMPARE_WITH_TIMEOUT(authenticator->GetUserId(), anonymousId, 15000);

        _provider->refuse = false;
        // Now Google issues a token signed with the new keys. The owner's id also shows that the
        // link survived the backend's restart.
        QVERIFY(ResultOf(authenticator->LoginWithGoogle()));
        QCOMPARE(authenticator->GetUserId(), ownerId);
    }
};

// These tests need an event loop for network and processes but no window system, so a core
// application is enough.
QTEST_GUILESS_MAIN(GoogleAccountTest)
#include "GoogleAccount_test.moc"
