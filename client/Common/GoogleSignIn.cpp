/*
 * Runs one browser sign-in at a time and turns its outcome into a single future. SignIn builds a
 * new flow with a loopback listener and opens the authorization page through _openBrowser; the
 * flow then exchanges the code it gets back for tokens. Signals from the flow, the network manager
 * and the _patience timer end in Finish or Fail. The first to arrive takes _promise, and later
 * ones find it empty and deliver nothing.
 */
#include "Common/GoogleSignIn.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Common {

namespace {
// A variable that is set but empty counts as unset.
QUrl FromEnvironment(const char* name, const char* fallback) {
    const auto value = qEnvironmentVariable(name);
    return QUrl(value.isEmpty() ? QString::fromLatin1(fallback) : value);
}

QString Base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
}  // namespace

GoogleSignIn::Settings GoogleSignIn::Settings::FromEnvironment() {
    // The qualified name is needed: inside this member, plain FromEnvironment would find the
    // member itself and not the helper above.
    return {Zelbar::Common::FromEnvironment("ZELBAR_OAUTH_AUTHORIZE_URL",
                                            "https://accounts.google.com/o/oauth2/v2/auth"),
            Zelbar::Common::FromEnvironment("ZELBAR_OAUTH_TOKEN_URL",
                                            "https://oauth2.googleapis.com/token"),
            qEnvironmentVariable("ZELBAR_OAUTH_CLIENT_ID")};
}

GoogleSignIn::GoogleSignIn(Settings settings, QObject* parent)
    : QObject(parent),
      _settings(std::move(settings)),
      _openBrowser([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    _patience.setSingleShot(true);
    connect(&_patience, &QTimer::timeout, this, [this] { Finish(QString()); });
    // Qt 6.4 only logs a refused token request; watch the replies so the sign-in never hangs.
    connect(&_network, &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
        // The comparison ignores the query, and peek() leaves the body unread for the flow's own
        // handling of the reply.
        if (reply->url().matches(_settings.tokenUrl, QUrl::RemoveQuery) &&
            reply->error() != QNetworkReply::NoError) {
            Fail(QStringLiteral("The sign-in provider refused the token request: ") +
                 QString::fromUtf8(reply->peek(512)));
        }
    });
}

GoogleSignIn::~GoogleSignIn() {
    if (_promise) {
        Fail(QStringLiteral("The sign-in was abandoned"));
    }
}

// 32 random bytes are 256 bits; at 6 bits a character that takes 43 characters, with the padding
// dropped.
QString GoogleSignIn::MakeCodeVerifier() {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return Base64Url(random);  // 43 characters of the unreserved set
}

QString GoogleSignIn::CodeChallenge(const QString& verifier) {
    return Base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

// A call during a running sign-in joins it and opens no second page. Otherwise the new flow
// replaces the last one, which takes its reply handler with it as its child.
QFuture<QString> GoogleSignIn::SignIn() {
    if (_promise) {
        return _promise->future();
    }
    _promise = std::make_shared<QPromise<QString>>();
    _promise->start();
    auto future = _promise->future();
    _verifier = MakeCodeVerifier();
    _flow = std::make_unique<QOAuth2AuthorizationCodeFlow>();
    _flow->setNetworkAccessManager(&_network);
    _replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, _flow.get());
    _flow->setReplyHandler(_replyHandler);
    _flow->setAuthorizationUrl(_settings.authorizationUrl);
    _flow->setAccessTokenUrl(_settings.tokenUrl);
    _flow->setClientIdentifier(_settings.clientId);
    // The openid scope is what makes the provider return the id_token that the granted handler
    // reads.
    _flow->setScope(QStringLiteral("openid email profile"));
    // Qt 6.4 has no PKCE of its own: add the challenge and the verifier to the two requests.
    _flow->setModifyParametersFunction(
        [verifier = _verifier](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* params) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                params->replace(QStringLiteral("code_challenge"), CodeChallenge(verifier));
                params->replace(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                params->replace(QStringLiteral("code_verifier"), verifier);
            }
        });
    connect(_flow.get(), &QAbstractOAuth::authorizeWithBrowser, this,
            [this](const QUrl& url) { _openBrowser(url); });
    connect(_flow.get(), &QAbstractOAuth::granted, this,
            [this] { Finish(_flow->extraTokens().value(QStringLiteral("id_token")).toString()); });
    connect(_flow.get(), &QAbstractOAuth2::error, this,
            [this](const QString& error, const QString& description, const QUrl&) {
                if (error == u"access_denied") {
                    Finish(QString());  // the user closed or refused the consent page
                } else {
                    Fail(description.isEmpty() ? error : description);
                }
            });
    connect(_flow.get(), &QAbstractOAuth::requestFailed, this,
            [this] { Fail(QStringLiteral("The sign-in provider could not be reached")); });
    // The handler starts listening when constructed, so a failure shows before the browser opens.
    // The future was taken earlier because Fail clears _promise.
    if (!_replyHandler->isListening()) {
        Fail(QStringLiteral("Cannot listen for the sign-in redirect"));
        return future;
    }
    // The 300000 ms (five minutes) cover the token exchange as well as the time spent in the
    // browser.
    _patience.start(PatienceMilliseconds);
    _flow->grant();
    return future;
}

void GoogleSignIn::Finish(const QString& idToken) {
    _patience.stop();
    if (auto promise = std::exchange(_promise, nullptr)) {
        promise->addResult(idToken);
        promise->finish();
    }
}

void GoogleSignIn::Fail(const QString& message) {
    _patience.stop();
    if (auto promise = std::exchange(_promise, nullptr)) {
        promise->setException(std::make_exception_ptr(
            Backend::BackendError(QStringLiteral("sign-in-failed"), message)));
        promise->finish();
    }
}

}  // namespace Zelbar::Common
