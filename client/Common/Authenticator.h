#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <memory>
#include <mutex>
#include <optional>

#include "Common/AuthTokenStore.h"
#include "Common/AuthUser.h"
#include "Common/Backend/BackendConnection.h"
#include "Common/Backend/BackendError.h"
#include "Common/GoogleSignIn.h"

namespace Zelbar::Common {

// Signs the player in. The first start signs in anonymously; the refresh token is kept on the
// device, so later starts (and every new connection) sign in as the same user. CurrentUser is
// a value stream: it holds the latest signed-in user and notifies on each sign-in.
// The user may link a Google account; if that account already belongs to another player, the
// kept Google ID token signs in as that player instead.
class Authenticator : public QObject {
    Q_OBJECT

public:
    enum class AccountLinkResultType { Succeed = 0, AlreadyLinked = 1, Canceled = 2 };
    static constexpr int AlreadyLinkedErrorCode = 10;
    static inline const QString GoogleProviderId = QStringLiteral("google.com");

    // Where the refresh token is kept and how Google is reached; set before the first use of
    // Singleton.
    static void SetTokenFilePath(const QString& path);
    static void SetGoogleSignInSettings(const GoogleSignIn::Settings& settings);
    static Authenticator& Singleton();

    explicit Authenticator(
        AuthTokenStore tokenStore,
        GoogleSignIn::Settings googleSettings = GoogleSignIn::Settings::FromEnvironment(),
        QObject* parent = nullptr);
    ~Authenticator() override;

    // The web client id handed to Google so that it returns an ID token.
    const QString& ClientId() const { return _googleSettings.clientId; }
    // Tests stand in for the system browser.
    void SetOpenBrowser(GoogleSignIn::OpenBrowser openBrowser);

    std::optional<AuthUser> CurrentUser() const { return _currentUser; }
    QString GetUserId() const;
    void CheckLogin();
    void LoginAnonymously();
    // The player's explicit choice after KeptSignInRefused: forget the kept player, so that the
    // next CheckLogin signs in as a new one.
    void StartAfresh();
    bool IsLoggedInWithGoogle() const;
    // Whether the backend accepts Google accounts; learns the client id that their tokens must
    // be addressed to, unless one was given. Never fails: an unreachable backend offers none.
    QFuture<bool> OffersGoogle();
    QFuture<AccountLinkResultType> LinkWithGoogle();
    QFuture<bool> LoginWithGoogle();

Q_SIGNALS:
    void CurrentUserChanged(const Zelbar::Common::AuthUser& user);
    void SignInFailed(const QString& message);
    // The backend no longer accepts the kept player; nothing is replaced until StartAfresh.
    void KeptSignInRefused();
    // A dropped connection came back but the session could not be signed in again.
    void SessionResumeFailed(const QString& message);

private:
    using LinkPromise = std::shared_ptr<QPromise<AccountLinkResultType>>;
    using LoginPromise = std::shared_ptr<QPromise<bool>>;

    void SignIn(const QString& op, const QJsonObject& body);
    void TakeSession(const QPointer<Backend::BackendConnection>& store, const QJsonObject& result);
    void AuthStateChanged(const std::optional<AuthUser>& user);
    void Publish(const AuthUser& user);

    void BrowseAndLink(const LinkPromise& promise);
    void Link(const QString& idToken, const LinkPromise& promise);
    void OnLinkFailed(const Backend::BackendError& error, const QString& idToken,
                      const LinkPromise& promise);
    void SignInWithIdToken(const QString& idToken, bool mayRenew, const LoginPromise& promise);
    void RenewCredential(const LoginPromise& promise);
    void SwitchTo(const QJsonObject& session, const LoginPromise& promise);
    void FailLogin(const Backend::BackendError& error, const LoginPromise& promise);
    void DropLoginConnection();

    static inline std::once_flag _singletonOnce;
    static inline Authenticator* _singleton = nullptr;

    AuthTokenStore _tokenStore;
    GoogleSignIn::Settings _googleSettings;
    std::unique_ptr<GoogleSignIn> _googleSignIn;
    QPointer<Backend::BackendConnection> _store;  // the connection the session belongs to
    std::optional<AuthUser> _user;
    std::optional<AuthUser> _currentUser;
    std::optional<QString> _googleCredential;  // the ID token of an account of another player
    std::unique_ptr<Backend::BackendConnection> _loginConnection;
    QFuture<bool> _login;
    bool _signingIn = false;
};

}  // namespace Zelbar::Common
