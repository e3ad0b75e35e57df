#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <memory>

#include "Common/GoogleSignIn.h"

class QTcpSocket;
class QUrlQuery;

namespace Zelbar::Backend::Tests {
class TestIdentityProvider;
}

namespace Zelbar::Tests {

// A local identity provider for native apps: /authorize answers at once with a redirect
// carrying a code (or the user's refusal); /token trades the code for tokens only when the
// PKCE verifier matches the S256 challenge seen at /authorize, and issues an RS256 ID token
// for `subject`, signed with the keys that WriteJwks publishes.
class TestOAuthProvider : public QObject {
public:
    bool refuse = false;
    bool rejectTokens = false;
    QString subject = QStringLiteral("player");
    QJsonObject claims;  // overrides of the ID token's claims (iss, aud, exp...)
    QString lastChallengeMethod;
    QString lastClientId;
    QString lastRedirect;
    QString lastIdToken;

    TestOAuthProvider();
    ~TestOAuthProvider() override;

    QUrl Url(const QString& path) const;
    // The client's settings for reaching this provider.
    Common::GoogleSignIn::Settings Settings() const;
    // The one app the provider knows, and the audience of its tokens.
    static QString ClientId();
    // Writes the published keys to `keysFile` and answers the backend's identityProviders
    // entry that trusts them as Google.
    QJsonObject BackendEntry(const QString& keysFile) const;
    // Signs from now on with new keys: earlier ID tokens fail once the backend trusts only
    // the keys of the next BackendEntry.
    void RotateKeys();

private:
    void Serve(QTcpSocket* socket);
    void Authorize(QTcpSocket* socket, const QUrlQuery& query);
    void Token(QTcpSocket* socket, const QUrlQuery& form);

    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _buffers;
    QString _challenge;
    std::unique_ptr<Backend::Tests::TestIdentityProvider> _keys;
};

}  // namespace Zelbar::Tests
