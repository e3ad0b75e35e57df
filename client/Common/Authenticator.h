#pragma once

#include <QObject>
#include <QPointer>
#include <mutex>
#include <optional>

#include "Common/AuthTokenStore.h"
#include "Common/AuthUser.h"
#include "Common/Backend/BackendConnection.h"

namespace Zelbar::Common {

// Signs the player in. The first start signs in anonymously; the refresh token is kept on the
// device, so later starts (and every new connection) sign in as the same user. CurrentUser is
// a value stream: it holds the latest signed-in user and notifies on each sign-in.
class Authenticator : public QObject {
    Q_OBJECT

public:
    enum class AccountLinkResultType { Succeed = 0, AlreadyLinked = 1, Canceled = 2 };
    static constexpr int AlreadyLinkedErrorCode = 10;
    static inline const QString GoogleProviderId = QStringLiteral("google.com");

    // Where the refresh token is kept; set before the first use of Singleton.
    static void SetTokenFilePath(const QString& path);
    static Authenticator& Singleton();

    explicit Authenticator(AuthTokenStore tokenStore, QObject* parent = nullptr);

    std::optional<AuthUser> CurrentUser() const { return _currentUser; }
    QString GetUserId() const;
    void CheckLogin();
    void LoginAnonymously();
    bool IsLoggedInWithGoogle() const;

Q_SIGNALS:
    void CurrentUserChanged(const Zelbar::Common::AuthUser& user);
    void SignInFailed(const QString& message);

private:
    void SignIn(const QString& op, const QJsonObject& body);
    void AuthStateChanged(const std::optional<AuthUser>& user);
    void Publish(const AuthUser& user);

    static inline std::mutex padlock;
    static inline Authenticator* _singleton = nullptr;

    AuthTokenStore _tokenStore;
    QPointer<Backend::BackendConnection> _store;  // the connection the session belongs to
    std::optional<AuthUser> _user;
    std::optional<AuthUser> _currentUser;
    bool _signingIn = false;
};

}  // namespace Zelbar::Common
