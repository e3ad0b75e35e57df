#include "Common/Authenticator.h"

#include <QCoreApplication>

#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"

namespace Zelbar::Common {

namespace {
QString& TokenFilePath() {
    static QString path;
    return path;
}
}  // namespace

void Authenticator::SetTokenFilePath(const QString& path) {
    TokenFilePath() = path;
}

Authenticator& Authenticator::Singleton() {
    if (_singleton == nullptr) {
        const std::lock_guard lock(padlock);
        if (_singleton == nullptr) {
            const auto path =
                TokenFilePath().isEmpty() ? AuthTokenStore::DefaultFilePath() : TokenFilePath();
            _singleton = new Authenticator(AuthTokenStore(path), QCoreApplication::instance());
        }
    }
    return *_singleton;
}

Authenticator::Authenticator(AuthTokenStore tokenStore, QObject* parent)
    : QObject(parent), _tokenStore(std::move(tokenStore)) {}

QString Authenticator::GetUserId() const {
    // A user counts as signed in only on the connection in use: a reset drops the session.
    const bool current =
        _user && !_store.isNull() && _store == DocumentStoreClient::DocumentStore();
    return current ? _user->UserId : QString();
}

void Authenticator::CheckLogin() {
    if (!GetUserId().isEmpty()) {
        Publish(*_user);
        return;
    }
    const auto refreshToken = _tokenStore.Load();
    if (refreshToken.isEmpty()) {
        LoginAnonymously();
        return;
    }
    // The same user as before on a new connection: not a new sign-in.
    SignIn(QStringLiteral("signInWithRefreshToken"),
           {{QStringLiteral("refreshToken"), refreshToken}});
}

void Authenticator::LoginAnonymously() {
    qInfo("login anonymously");
    SignIn(QStringLiteral("signInAnonymously"), {});
}

void Authenticator::SignIn(const QString& op, const QJsonObject& body) {
    auto* store = DocumentStoreClient::DocumentStore();
    if (store == nullptr) {
        qCritical("SignInAnonymouslyAsync encountered an error: the backend has not been started");
        Q_EMIT SignInFailed(QStringLiteral("The backend has not been started"));
        return;
    }
    if (_signingIn) {
        return;  // the sign-in under way publishes the user
    }
    _signingIn = true;
    const QPointer<Backend::BackendConnection> target(store);
    store->Request(op, body)
        .then(this,
              [this, target](const QJsonObject& result) {
                  _signingIn = false;
                  const auto refreshToken = result.value(QStringLiteral("refreshToken")).toString();
                  _tokenStore.Save(refreshToken);
                  if (!target.isNull()) {
                      target->SetResumeRefreshToken(refreshToken);
                  }
                  _store = target;
                  const AuthUser user{result.value(QStringLiteral("userId")).toString(), {}};
                  AuthStateChanged(user);
                  Publish(user);
              })
        .onFailed(this, [this, op](const Backend::BackendError& error) {
            _signingIn = false;
            if (op == u"signInWithRefreshToken" && error.Code() == u"invalid-token") {
                qWarning("The kept sign-in is no longer valid; signing in anew");
                _tokenStore.Clear();
                LoginAnonymously();
                return;
            }
            qCritical("SignInAnonymouslyAsync encountered an error: %s", error.what());
            Q_EMIT SignInFailed(error.Message());
        });
}

void Authenticator::AuthStateChanged(const std::optional<AuthUser>& user) {
    if (user == _user) {
        return;
    }
    if (!user && _user) {
        qInfo("Signed out %s", qPrintable(_user->UserId));
    }
    _user = user;
    if (user) {
        qInfo("Signed in %s", qPrintable(user->UserId));
    }
}

void Authenticator::Publish(const AuthUser& user) {
    _currentUser = user;
    Q_EMIT CurrentUserChanged(user);
}

bool Authenticator::IsLoggedInWithGoogle() const {
    qInfo("IsLoggedInWithGoogle");
    if (!_user) {
        return false;
    }
    for (const auto& provider : _user->ProviderIds) {
        qInfo("userInfo: %s", qPrintable(provider));
        if (provider == GoogleProviderId) {
            return true;
        }
    }
    return false;
}

}  // namespace Zelbar::Common
