/*
 * Holds the player's session and ties it to one backend connection. A normal start runs from
 * CheckLogin through SignIn to TakeSession, which saves the token, binds the user to the
 * connection and publishes it. Linking goes from LinkWithGoogle through the browser to Link. If
 * the account belongs to another player, its ID token is kept for LoginWithGoogle, which tries it
 * on a separate connection before SwitchTo resets the main one and ends in TakeSession too. The
 * _user field is the session state, while _currentUser is the value last announced.
 */
#include "Common/Authenticator.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "Common/Backend/BackendError.h"
#include "Common/Backend/Promises.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/DocumentStoreClient.h"
#include "Common/RemoteConfigClient.h"

namespace Zelbar::Common {

using Backend::BackendError;
using Backend::Deliver;
using Backend::Fail;
using Backend::StartedPromise;

namespace {
// A function-local static is built on first use, so the path can be set at any point of startup.
// Empty means that no path was chosen.
QString& TokenFilePath() {
    static QString path;
    return path;
}

// Unset differs from set but empty: only when unset does Singleton fall back to the environment.
std::optional<GoogleSignIn::Settings>& GoogleSettings() {
    static std::optional<GoogleSignIn::Settings> settings;
    return settings;
}

// A missing or non-array "providers" field gives an empty list, which is how an anonymous user is
// represented.
QStringList ProvidersOf(const QJsonObject& result) {
    QStringList providers;
    for (const auto& provider : result.value(QStringLiteral("providers")).toArray()) {
        providers.append(provider.toString());
    }
    return providers;
}

// Linking and signing in send the same body, so both name the provider with the same id that
// IsLoggedInWithGoogle looks for.
QJsonObject GoogleIdToken(const QString& idToken) {
    return {{QStringLiteral("provider"), Authenticator::GoogleProviderId},
            {QStringLiteral("idToken"), idToken}};
}
}  // namespace

void Authenticator::SetTokenFilePath(const QString& path) {
    TokenFilePath() = path;
}

void Authenticator::SetGoogleSignInSettings(const GoogleSignIn::Settings& settings) {
    GoogleSettings() = settings;
}

// The path and Google settings are read inside the call_once, so calling the setters after the
// first use changes nothing. The application object must already exist, as it becomes the parent
// and deletes the instance at its own end.
Authenticator& Authenticator::Singleton() {
    std::call_once(_singletonOnce, [] {
        const auto path =
            TokenFilePath().isEmpty() ? AuthTokenStore::DefaultFilePath() : TokenFilePath();
        _singleton =
            new Authenticator(AuthTokenStore(path),
                              GoogleSettings().value_or(GoogleSignIn::Settings::FromEnvironment()),
                              QCoreApplication::instance());
    });
    return *_singleton;
}

// The settings parameter has been moved from by the time _googleSignIn is built, so that reads the
// member instead. This relies on _googleSettings being declared before _googleSignIn.
Authenticator::Authenticator(AuthTokenStore tokenStore, GoogleSignIn::Settings googleSettings,
                             QObject* parent)
    : QObject(parent),
      _tokenStore(std::move(tokenStore)),
      _googleSettings(std::move(googleSettings)),
      _googleSignIn(std::make_unique<GoogleSignIn>(_googleSettings)) {}

Authenticator::~Authenticator() {
    // Ends the flows under way while the members their handlers use are still there.
    _googleSignIn.reset();
    _loginConnection.reset();
}

void Authenticator::SetOpenBrowser(GoogleSignIn::OpenBrowser openBrowser) {
    _googleSignIn->SetOpenBrowser(std::move(openBrowser));
}

QString Authenticator::GetUserId() const {
    // A user counts as signed in only on the connection in use: a reset drops the session.
    const bool current =
        _user && !_store.isNull() && _store == DocumentStoreClient::DocumentStore();
    return current ? _user->UserId : QString();
}

// May be called repeatedly. With a live session it only announces the user again and sends no
// request; otherwise a kept token decides between returning as the same player and becoming a new
// anonymous one.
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

// Clears only the file. _user, _currentUser and the connection stay as they are until a later
// sign-in replaces them.
void Authenticator::StartAfresh() {
    qWarning("Forgetting the kept player at the player's request");
    _tokenStore.Clear();
}

void Authenticator::LoginAnonymously() {
    qInfo("login anonymously");
    SignIn(QStringLiteral("signInAnonymously"), {});
}

// Shared by both ways of signing in on the main connection. The outcome arrives through signals,
// not a return value, and a call made while another sign-in is under way is dropped without a
// signal of its own.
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
    // The connection may be destroyed before the reply arrives. The QPointer then turns null,
    // which TakeSession checks for.
    const QPointer<Backend::BackendConnection> target(store);
    store->Request(op, body)
        .then(this,
              [this, target](const QJsonObject& result) {
                  // Cleared before TakeSession emits, so that a slot which starts another sign-in
                  // is not turned away by the flag.
                  _signingIn = false;
                  TakeSession(target, result);
              })
        .onFailed(this, [this, op](const BackendError& error) {
            // Cleared before the signals for the same reason: a slot on KeptSignInRefused can call
            // StartAfresh and CheckLogin at once. The token file is left untouched here, so
            // without StartAfresh the next CheckLogin tries the same token again.
            _signingIn = false;
            if (op == u"signInWithRefreshToken" && error.Code() == u"invalid-token") {
                // Becoming a new player here would lose the profile on a server-side fault.
                qWarning("The kept sign-in was refused");
                Q_EMIT KeptSignInRefused();
                return;
            }
            qCritical("SignInAnonymouslyAsync encountered an error: %s", error.what());
            Q_EMIT SignInFailed(error.Message());
        });
}

// Every successful sign-in on the main connection ends here. The connection is also handed the new
// refresh token, so that it can resume the session after a drop.
void Authenticator::TakeSession(const QPointer<Backend::BackendConnection>& store,
                                const QJsonObject& result) {
    const auto refreshToken = result.value(QStringLiteral("refreshToken")).toString();
    _tokenStore.Save(refreshToken);
    if (!store.isNull()) {
        store->SetResumeRefreshToken(refreshToken);
    }
    // Connects once per change of connection. Signing in again on the same one would otherwise add
    // a second handler and report each failed resume twice. The handler compares against _store
    // because a connection that has since been replaced must not sign out the session on its
    // successor.
    if (_store != store && !store.isNull()) {
        connect(store.data(), &Backend::BackendConnection::ResumeFailed, this,
                [this, store](const QString& message) {
                    if (_store != store) {
                        return;
                    }
                    // The old id must not look signed in on a connection that is not.
                    AuthStateChanged(std::nullopt);
                    Q_EMIT SessionResumeFailed(message);
                });
    }
    // Has to come before Publish: GetUserId compares _store with the connection in use, so a slot
    // asking for the id during the signal would otherwise get an empty string.
    _store = store;
    const AuthUser user{result.value(QStringLiteral("userId")).toString(), ProvidersOf(result)};
    AuthStateChanged(user);
    Publish(user);
}

// Updates the session state and logs it, but emits nothing; announcing is left to Publish. Users
// are compared by id and providers together, so the same id with "google.com" newly added counts
// as a change, while signing in again unchanged logs nothing.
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

// Stores the value before emitting, so slots that read CurrentUser see the new user. Nothing
// clears _currentUser: after a failed resume it still holds the last user, and GetUserId is the
// one that tells whether a session is live.
void Authenticator::Publish(const AuthUser& user) {
    _currentUser = user;
    Q_EMIT CurrentUserChanged(user);
}

// Looks at _user alone, without the connection check that GetUserId makes, so it keeps answering
// for the last session until that is replaced or its resume fails.
bool Authenticator::IsLoggedInWithGoogle() const {
    if (!_user) {
        return false;
    }
    for (const auto& provider : _user->ProviderIds) {
        if (provider == GoogleProviderId) {
            return true;
        }
    }
    return false;
}

// The answer depends on the backend's client id only. If the backend sends "abc" and none was
// configured, "abc" is adopted and the result is true; if the backend sends none, the result is
// false even with a configured id. A configured id is never overwritten.
QFuture<bool> Authenticator::OffersGoogle() {
    return RemoteConfigClient::FetchParamObject(QStringLiteral("identityProviders"))
        .then(this,
              [this](const QJsonObject& providers) {
                  const auto clientId = providers.value(GoogleProviderId)
                                            .toObject()
                                            .value(QStringLiteral("clientId"))
                                            .toString();
                  if (!clientId.isEmpty() && _googleSettings.clientId.isEmpty()) {
                      _googleSettings.clientId = clientId;
                      _googleSignIn->SetClientId(clientId);
                  }
                  return !clientId.isEmpty();
              })
        .onFailed([] { return false; });
}

// Both checks come before the browser opens, so the player is not sent through a Google sign-in
// that could not be used. OffersGoogle also has to finish first because it may supply the client
// id that the browser flow needs.
QFuture<Authenticator::AccountLinkResultType> Authenticator::LinkWithGoogle() {
    auto promise = StartedPromise<AccountLinkResultType>();
    if (GetUserId().isEmpty()) {
        Fail(promise, BackendError(QStringLiteral("unauthenticated"),
                                   QStringLiteral("Nobody is signed in to link an account to")));
        return promise->future();
    }
    OffersGoogle().then(this, [this, promise](bool offered) {
        if (offered) {
            BrowseAndLink(promise);
        } else {
            Fail(promise, BackendError(QStringLiteral("unavailable"),
                                       QStringLiteral("The backend accepts no Google accounts")));
        }
    });
    return promise->future();
}

void Authenticator::BrowseAndLink(const LinkPromise& promise) {
    _googleSignIn->SignIn()
        .then(this,
              [this, promise](const QString& idToken) {
                  // An empty token means that the player gave up. That is delivered as a normal
                  // Canceled result, so callers see a failed future only for real errors.
                  if (idToken.isEmpty()) {
                      qCritical("GoogleSignIn was canceled.");
                      Deliver(promise, AccountLinkResultType::Canceled);
                      return;
                  }
                  Link(idToken, promise);
              })
        .onFailed(this, [promise](const BackendError& error) {
            qCritical("GoogleSignIn encountered an error: %s", error.what());
            Fail(promise, error);
        });
}

// Runs after the browser step, which can take any length of time, so the session is checked again
// instead of relying on the check in LinkWithGoogle.
void Authenticator::Link(const QString& idToken, const LinkPromise& promise) {
    if (GetUserId().isEmpty()) {
        // The session ended (a reset) while the browser was open: nothing to link to.
        qCritical("LinkWithCredentialAsync was canceled.");
        Deliver(promise, AccountLinkResultType::Canceled);
        return;
    }
    const QPointer<Backend::BackendConnection> target(_store);
    _store->Request(QStringLiteral("linkIdToken"), GoogleIdToken(idToken))
        .then(this,
              [this, target, promise](const QJsonObject& result) {
                  const auto userId = result.value(QStringLiteral("userId")).toString();
                  // The session may have changed while the request was out. The providers are
                  // applied only if the connection and the user id both still match, or they would
                  // be attached to a different player. The link itself succeeded on the backend,
                  // so Succeed is delivered either way.
                  if (_user && target == _store && _user->UserId == userId) {
                      _user->ProviderIds = ProvidersOf(result);
                      Publish(*_user);
                  }
                  Deliver(promise, AccountLinkResultType::Succeed);
              })
        .onFailed(this, [this, idToken, promise](const BackendError& error) {
            OnLinkFailed(error, idToken, promise);
        });
}

// An account owned by another player is an expected outcome, not a failure: its ID token is kept
// so that LoginWithGoogle can use it without opening the browser again. Other errors fail the
// promise and keep no token.
void Authenticator::OnLinkFailed(const BackendError& error, const QString& idToken,
                                 const LinkPromise& promise) {
    if (error.Code() == u"already-linked") {
        qCritical("code: %d", AlreadyLinkedErrorCode);
        qCritical("message: %s", qPrintable(error.Message()));
        _googleCredential = idToken;
        Deliver(promise, AccountLinkResultType::AlreadyLinked);
        return;
    }
    qCritical("code: %s", qPrintable(error.Code()));
    qCritical("message: %s", qPrintable(error.Message()));
    Fail(promise, error);
}

// Works only after a link attempt ended in AlreadyLinked, which is what fills _googleCredential. A
// call made while a login is unfinished gets the same future; once that has settled, by success or
// failure, the next call starts over.
QFuture<bool> Authenticator::LoginWithGoogle() {
    if (_login.isRunning()) {
        return _login;  // one sign-in connection at a time
    }
    auto promise = StartedPromise<bool>();
    _login = promise->future();
    if (!_googleCredential) {
        FailLogin(BackendError(QStringLiteral("no-credential"),
                               QStringLiteral("No Google account is waiting to be signed in")),
                  promise);
        return promise->future();
    }
    SignInWithIdToken(*_googleCredential, true, promise);
    return promise->future();
}

// mayRenew limits a login to one renewal. The first attempt passes true, so "invalid-token" leads
// to the browser; the retry passes false, so a second "invalid-token" ends in FailLogin instead of
// opening the browser again and again.
void Authenticator::SignInWithIdToken(const QString& idToken, bool mayRenew,
                                      const LoginPromise& promise) {
    auto* store = DocumentStoreClient::DocumentStore();
    if (store == nullptr) {
        FailLogin(BackendError(QStringLiteral("not-ready"),
                               QStringLiteral("The backend has not been started")),
                  promise);
        return;
    }
    // A connection signs in once: the other player's session begins on a connection of its
    // own, so the current one stays usable should this fail.
    _loginConnection = std::make_unique<Backend::BackendConnection>(store->Url());
    _loginConnection->Request(QStringLiteral("signInWithIdToken"), GoogleIdToken(idToken))
        .then(this, [this, promise](const QJsonObject& session) { SwitchTo(session, promise); })
        .onFailed(this, [this, mayRenew, promise](const BackendError& error) {
            if (mayRenew && error.Code() == u"invalid-token") {
                RenewCredential(promise);  // the kept ID token has expired meanwhile
                return;
            }
            FailLogin(error, promise);
        });
}

// Gets a new ID token through the browser and tries once more. Cancelling delivers false rather
// than an error and leaves the old credential in place, so the player can try again later.
void Authenticator::RenewCredential(const LoginPromise& promise) {
    _googleSignIn->SignIn()
        .then(this,
              [this, promise](const QString& idToken) {
                  if (idToken.isEmpty()) {
                      qCritical("SignInWithCredentialAsync was canceled.");
                      DropLoginConnection();
                      Deliver(promise, false);
                      return;
                  }
                  _googleCredential = idToken;
                  SignInWithIdToken(idToken, false, promise);
              })
        .onFailed(this, [this, promise](const BackendError& error) { FailLogin(error, promise); });
}

// Called once the backend has accepted the ID token on the separate connection. The session is
// then moved to the main connection by its refresh token, which is why that connection can be
// dropped first.
void Authenticator::SwitchTo(const QJsonObject& session, const LoginPromise& promise) {
    DropLoginConnection();
    auto* configurator = BackendAppConfigurator::Instance();
    if (configurator == nullptr) {
        FailLogin(BackendError(QStringLiteral("not-ready"),
                               QStringLiteral("The backend has not been started")),
                  promise);
        return;
    }
    const auto refreshToken = session.value(QStringLiteral("refreshToken")).toString();
    _tokenStore.Save(refreshToken);  // from now on a restart is the other player
    // The credential has served its purpose. Should a later step fail, calling LoginWithGoogle
    // again reports "no-credential", but the saved token already belongs to the other player.
    _googleCredential.reset();
    // The connection in use carries the anonymous session and cannot sign in again.
    configurator->Reset()
        .then(this,
              [this, refreshToken, promise](bool) {
                  const QPointer<Backend::BackendConnection> target(
                      DocumentStoreClient::DocumentStore());
                  target
                      ->Request(QStringLiteral("signInWithRefreshToken"),
                                {{QStringLiteral("refreshToken"), refreshToken}})
                      .then(this,
                            [this, target, promise](const QJsonObject& result) {
                                TakeSession(target, result);
                                Deliver(promise, true);
                            })
                      .onFailed(this, [this, promise](const BackendError& error) {
                          // The request's future is not returned to the outer chain, so the
                          // handler below does not see its failure. Without this one the promise
                          // would stay unsettled.
                          FailLogin(error, promise);
                      });
              })
        .onFailed(this, [this, promise](const BackendError& error) { FailLogin(error, promise); });
}

// The common end of a failed login. It leaves _googleCredential alone, so a failure before
// SwitchTo, such as a lost connection, can be retried with the same account.
void Authenticator::FailLogin(const BackendError& error, const LoginPromise& promise) {
    DropLoginConnection();
    qCritical("SignInWithCredentialAsync encountered an error: %s", error.what());
    Fail(promise, error);
}

// Calling it twice does no harm, as release leaves the pointer null. That happens when SwitchTo
// drops the connection and then fails through FailLogin.
void Authenticator::DropLoginConnection() {
    if (auto* connection = _loginConnection.release()) {
        connection->deleteLater();  // its socket may still be delivering the reply
    }
}

}  // namespace Zelbar::Common
