#pragma once

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPromise>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace Zelbar::Common {

// Interactive Google sign-in as OAuth 2.0 for native apps: the system browser, a loopback
// redirect to 127.0.0.1 and PKCE with S256. Delivers the ID token, or an empty text when the
// user cancelled; fails when the provider refuses.
class GoogleSignIn : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QUrl authorizationUrl;
        QUrl tokenUrl;
        QString clientId;
        // The provider's endpoints and client id: ZELBAR_OAUTH_AUTHORIZE_URL,
        // ZELBAR_OAUTH_TOKEN_URL and ZELBAR_OAUTH_CLIENT_ID, else Google's endpoints and no
        // client id (the backend publishes the one its tokens must be addressed to).
        static Settings FromEnvironment();
    };
    using OpenBrowser = std::function<void(const QUrl&)>;

    explicit GoogleSignIn(Settings settings, QObject* parent = nullptr);
    ~GoogleSignIn() override;

    // Tests stand in for the browser; the default opens the system browser.
    void SetOpenBrowser(OpenBrowser openBrowser) { _openBrowser = std::move(openBrowser); }
    void SetClientId(const QString& clientId) { _settings.clientId = clientId; }
    QFuture<QString> SignIn();

    static QString MakeCodeVerifier();
    static QString CodeChallenge(const QString& verifier);

private:
    void Finish(const QString& idToken);
    void Fail(const QString& message);

    Settings _settings;
    OpenBrowser _openBrowser;
    static constexpr int PatienceMilliseconds = 5 * 60 * 1000;

    QNetworkAccessManager _network;
    QTimer _patience;  // a browser left open for good counts as a cancellation
    std::unique_ptr<QOAuth2AuthorizationCodeFlow> _flow;
    QOAuthHttpServerReplyHandler* _replyHandler = nullptr;
    std::shared_ptr<QPromise<QString>> _promise;
    QString _verifier;
};

}  // namespace Zelbar::Common
