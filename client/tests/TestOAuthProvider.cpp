#include "TestOAuthProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrlQuery>

#include "TestIdentityProvider.h"

namespace Zelbar::Tests {

namespace {
// Each line in `headers` must end with its own CRLF, because the length line is joined directly to
// it; empty headers are fine.
void Reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& headers,
           const QByteArray& body) {
    socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the bytes written above have gone out, where an abort would drop them.
    socket->disconnectFromHost();
}

void ReplyJson(QTcpSocket* socket, const QByteArray& status, const QJsonObject& body) {
    Reply(socket, status, "Content-Type: application/json\r\n",
          QJsonDocument(body).toJson(QJsonDocument::Compact));
}
}  // namespace

TestOAuthProvider::TestOAuthProvider()
    : _keys(std::make_unique<Backend::Tests::TestIdentityProvider>()) {
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting sockets, so the queue is emptied
        // each time.
        while (auto* socket = _server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

TestOAuthProvider::~TestOAuthProvider() = default;

QUrl TestOAuthProvider::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
}

Common::GoogleSignIn::Settings TestOAuthProvider::Settings() const {
    return {Url(QStringLiteral("/authorize")), Url(QStringLiteral("/token")), ClientId()};
}

QString TestOAuthProvider::ClientId() {
    return QString::fromLatin1(Backend::Tests::TestIdentityProvider::Audience);
}

QJsonObject TestOAuthProvider::BackendEntry(const QString& keysFile) const {
    _keys->WriteJwks(keysFile);
    return {{"id", "google.com"},
            {"issuer", Backend::Tests::TestIdentityProvider::Issuer},
            {"audience", Backend::Tests::TestIdentityProvider::Audience},
            {"keysFile", keysFile}};
}

void TestOAuthProvider::RotateKeys() {
    _keys = std::make_unique<Backend::Tests::TestIdentityProvider>();
}

void TestOAuthProvider::Serve(QTcpSocket* socket) {
    _buffers[socket] += socket->readAll();
    const auto& request = _buffers[socket];
    const auto headerEnd = request.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return;
    }
    const auto head = QString::fromLatin1(request.left(headerEnd));
    const auto lengthAt = head.indexOf(QStringLiteral("Content-Length:"), 0, Qt::CaseInsensitive);
    // 15 is the length of "Content-Length:"; the value runs up to the next carriage return.
    // Without the header, as in a GET, the body counts as empty.
    const int length =
        lengthAt < 0 ? 0 : head.mid(lengthAt + 15).section(u'\r', 0, 0).trimmed().toInt();
    // The 4 is the blank line's CRLFCRLF: with the header end at 100 and a length of 50, 154 bytes
    // must have arrived. Until then the next readyRead tries again.
    if (request.size() < headerEnd + 4 + length) {
        return;
    }
    const auto target = QUrl(head.section(u' ', 1, 1));
    const QUrlQuery form(QString::fromUtf8(request.mid(headerEnd + 4, length)));
    // `request` refers into this entry, so the target and the form are taken out of it before it
    // is removed.
    _buffers.remove(socket);
    if (target.path() == u"/authorize") {
        Authorize(socket, QUrlQuery(target));
    } else {
        // Any path other than /authorize is treated as a token request.
        Token(socket, form);
    }
}

void TestOAuthProvider::Authorize(QTcpSocket* socket, const QUrlQuery& query) {
    lastChallengeMethod = query.queryItemValue("code_challenge_method");
    lastClientId = query.queryItemValue("client_id", QUrl::FullyDecoded);
    lastRedirect = query.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    _challenge = query.queryItemValue("code_challenge");
    QUrl redirect(lastRedirect);
    QUrlQuery answer;
    answer.addQueryItem("state", query.queryItemValue("state", QUrl::FullyDecoded));
    // Like a real provider, it knows one app only.
    if (lastClientId != ClientId()) {
        answer.addQueryItem("error", "unauthorized_client");
    } else {
        answer.addQueryItem(refuse ? "error" : "code", refuse ? "access_denied" : "code-1");
    }
    redirect.setQuery(answer);
    Reply(socket, "302 Found", "Location: " + redirect.toEncoded() + "\r\n", {});
}

void TestOAuthProvider::Token(QTcpSocket* socket, const QUrlQuery& form) {
    const auto verifier = form.queryItemValue("code_verifier");
    // The code is the same for each sign-in, so it is the challenge that ties this request to the
    // latest authorization.
    if (rejectTokens || form.queryItemValue("code") != u"code-1" || verifier.isEmpty() ||
        Common::GoogleSignIn::CodeChallenge(verifier) != _challenge) {
        ReplyJson(socket, "400 Bad Request", {{"error", "invalid_grant"}});
        return;
    }
    // Qt's JSON and the backend's are unrelated types, so the claims cross over as text; with none
    // set this is an empty object.
    const auto overrides =
        Backend::Store::Json::parse(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    lastIdToken = QString::fromStdString(_keys->IdToken(subject.toStdString(), overrides));
    ReplyJson(socket, "200 OK",
              {{"access_token", "at"},
               {"token_type", "Bearer"},
               {"expires_in", 3600},
               {"id_token", lastIdToken}});
}

}  // namespace Zelbar::Tests
