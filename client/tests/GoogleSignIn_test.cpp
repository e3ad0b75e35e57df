/*
 * Tests the browser sign-in by itself, with a local provider and no backend. A network manager
 * stands in for the browser: it requests the authorization address and follows the redirect to the
 * loopback page, which lets the future finish. Three outcomes are kept apart: an ID token, an
 * error, and an empty string for a cancellation.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include "Common/GoogleSignIn.h"
#include "TestOAuthProvider.h"
#include "TestSupport.h"

using Zelbar::Common::GoogleSignIn;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::TestOAuthProvider;
using Zelbar::Tests::WaitFor;

class GoogleSignInTest : public QObject {
    Q_OBJECT

    QNetworkAccessManager _browser;  // follows the provider's redirect to the loopback page

    GoogleSignIn::Settings SettingsFor(const TestOAuthProvider& provider) {
        return provider.Settings();
    }
    // Has to be called before SignIn, which would otherwise not reach the test's network manager.
    void UseTestBrowser(GoogleSignIn& signIn) {
        signIn.SetOpenBrowser([this](const QUrl& url) { _browser.get(QNetworkRequest(url)); });
    }

private Q_SLOTS:
    void theVerifierMatchesItsS256Challenge() {
        // The example pair of RFC 7636, appendix B.
        QCOMPARE(GoogleSignIn::CodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        const auto verifier = GoogleSignIn::MakeCodeVerifier();
        // RFC 7636 sets 43 characters as the shortest verifier, and each sign-in needs a new
        // random one.
        QVERIFY(verifier.size() >= 43);
        QVERIFY(verifier != GoogleSignIn::MakeCodeVerifier());
    }

    void signsInThroughTheBrowserWithPkceAndALoopbackRedirect() {
        TestOAuthProvider provider;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        QVERIFY(!ErrorOf(idToken));
        QCOMPARE(idToken.result(), provider.lastIdToken);
        // A JWT has three parts separated by two dots.
        QCOMPARE(idToken.result().count(u'.'), 2);
        QCOMPARE(provider.lastChallengeMethod, QStringLiteral("S256"));
        // The port is left out of the comparison because it can differ from run to run.
        QVERIFY2(provider.lastRedirect.startsWith("http://127.0.0.1:"),
                 qPrintable(provider.lastRedirect));
    }

    void aRefusedTokenRequestFailsTheSignIn() {
        TestOAuthProvider provider;
        provider.rejectTokens = true;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        QVERIFY(ErrorOf(idToken).has_value());
    }

    void aRefusalIsACancellationNotAnError() {
        TestOAuthProvider provider;
        provider.refuse = true;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        // Callers have to check for an empty token as well as for an error.
        QVERIFY(!ErrorOf(idToken));
        QCOMPARE(idToken.result(), QString());
    }
};

QTEST_GUILESS_MAIN(GoogleSignInTest)
#include "GoogleSignIn_test.moc"
