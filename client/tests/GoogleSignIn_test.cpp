#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include "Common/GoogleSignIn.h"
#include "TestSupport.h"

using Zelbar::Common::GoogleSignIn;
using Zelbar::Tests::ErrorOf;
using Zelbar::Tests::WaitFor;

namespace {
// A local identity provider for native apps: /authorize answers at once with a redirect
// carrying a code (or the user's refusal), /token trades the code for tokens only when the
// PKCE verifier matches the S256 challenge seen at /authorize.
class TestIdentityProvider : public QObject {
public:
    bool refuse = false;
    bool rejectTokens = false;
    QString lastChallengeMethod;
    QString lastRedirect;

    TestIdentityProvider() {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
    }

private:
    void Serve(QTcpSocket* socket) {
        _buffers[socket] += socket->readAll();
        const auto& request = _buffers[socket];
        const auto headerEnd = request.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        const auto head = QString::fromLatin1(request.left(headerEnd));
        const auto lengthAt =
            head.indexOf(QStringLiteral("Content-Length:"), 0, Qt::CaseInsensitive);
        const int length =
            lengthAt < 0 ? 0 : head.mid(lengthAt + 15).section(u'\r', 0, 0).trimmed().toInt();
        if (request.size() < headerEnd + 4 + length) {
            return;
        }
        const auto target = QUrl(head.section(u' ', 1, 1));
        const QUrlQuery form(QString::fromUtf8(request.mid(headerEnd + 4, length)));
        _buffers.remove(socket);
        if (target.path() == u"/authorize") {
            Authorize(socket, QUrlQuery(target));
        } else {
            Token(socket, form);
        }
    }

    void Authorize(QTcpSocket* socket, const QUrlQuery& query) {
        lastChallengeMethod = query.queryItemValue("code_challenge_method");
        lastRedirect = query.queryItemValue("redirect_uri", QUrl::FullyDecoded);
        _challenge = query.queryItemValue("code_challenge");
        QUrl redirect(lastRedirect);
        QUrlQuery answer;
        answer.addQueryItem("state", query.queryItemValue("state", QUrl::FullyDecoded));
        answer.addQueryItem(refuse ? "error" : "code", refuse ? "access_denied" : "code-1");
        redirect.setQuery(answer);
        Reply(socket, "302 Found", "Location: " + redirect.toEncoded() + "\r\n", {});
    }

    void Token(QTcpSocket* socket, const QUrlQuery& form) {
        const auto verifier = form.queryItemValue("code_verifier");
        if (rejectTokens || form.queryItemValue("code") != u"code-1" || verifier.isEmpty() ||
            GoogleSignIn::CodeChallenge(verifier) != _challenge) {
            Reply(socket, "400 Bad Request", "Content-Type: application/json\r\n",
                  R"({"error":"invalid_grant"})");
            return;
        }
        Reply(socket, "200 OK", "Content-Type: application/json\r\n",
              R"({"access_token":"at","token_type":"Bearer","expires_in":3600,)"
              R"("id_token":"header.payload.signature"})");
    }

    static void Reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& headers,
                      const QByteArray& body) {
        socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _buffers;
    QString _challenge;
};
}  // namespace

class GoogleSignInTest : public QObject {
    Q_OBJECT

    QNetworkAccessManager _browser;  // follows the provider's redirect to the loopback page

    GoogleSignIn::Settings SettingsFor(const TestIdentityProvider& provider) {
        return {provider.Url("/authorize"), provider.Url("/token"), "test-client"};
    }
    void UseTestBrowser(GoogleSignIn& signIn) {
        signIn.SetOpenBrowser([this](const QUrl& url) { _browser.get(QNetworkRequest(url)); });
    }

private Q_SLOTS:
    void theVerifierMatchesItsS256Challenge() {
        // The example pair of RFC 7636, appendix B.
        QCOMPARE(GoogleSignIn::CodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        const auto verifier = GoogleSignIn::MakeCodeVerifier();
        QVERIFY(verifier.size() >= 43);
        QVERIFY(verifier != GoogleSignIn::MakeCodeVerifier());
    }

    void signsInThroughTheBrowserWithPkceAndALoopbackRedirect() {
        TestIdentityProvider provider;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        QVERIFY(!ErrorOf(idToken));
        QCOMPARE(idToken.result(), QStringLiteral("header.payload.signature"));
        QCOMPARE(provider.lastChallengeMethod, QStringLiteral("S256"));
        QVERIFY2(provider.lastRedirect.startsWith("http://127.0.0.1:"),
                 qPrintable(provider.lastRedirect));
    }

    void aRefusedTokenRequestFailsTheSignIn() {
        TestIdentityProvider provider;
        provider.rejectTokens = true;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        QVERIFY(ErrorOf(idToken).has_value());
    }

    void aRefusalIsACancellationNotAnError() {
        TestIdentityProvider provider;
        provider.refuse = true;
        GoogleSignIn signIn(SettingsFor(provider));
        UseTestBrowser(signIn);
        const auto idToken = signIn.SignIn();
        QVERIFY(WaitFor(idToken));
        QVERIFY(!ErrorOf(idToken));
        QCOMPARE(idToken.result(), QString());
    }
};

QTEST_GUILESS_MAIN(GoogleSignInTest)
#include "GoogleSignIn_test.moc"
