#pragma once

#include <QDateTime>
#include <optional>
#include <string>

#include <map>
#include <variant>

#include "Auth/AccessTokenSigner.h"
#include "Auth/IdTokenVerifier.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Auth {

struct Session {
    std::string userId;
    std::string accessToken;
    std::string refreshToken;
    qint64 expiresInSeconds = 0;
    Store::Json providers = Store::Json::array();  // ids of the providers linked to the user
};

// An ID-token sign-in or link that did not go through; code is a protocol error code.
struct IdentityError {
    std::string code;
    std::string message;
};

// Anonymous users and their tokens. A user's id is the player id everywhere. Refresh tokens
// are kept only as SHA-256 hashes (collection "authRefreshTokens", which no client may read).
class AuthManager {
public:
    AuthManager(Store::DocumentStore& store, AccessTokenSigner signer, qint64 accessTokenSeconds)
        : _store(store), _signer(std::move(signer)), _accessTokenSeconds(accessTokenSeconds) {}

    Session SignInAnonymously();
    // The same user as before, with a fresh access token; nullopt for an unknown token.
    std::optional<Session> Refresh(const std::string& refreshToken);
    std::optional<std::string> VerifyAccessToken(const std::string& accessToken) const;

    void AddProvider(IdTokenVerifier verifier);
    // What a client needs to sign in with the providers: by id, the issuer and the client id
    // (the audience of their tokens). Nothing secret.
    Store::Json PublicProviders() const;
    // Links the token's identity to the user; "already-linked" when another user has it.
    std::variant<Store::Json, IdentityError> Link(const std::string& userId,
                                                  const std::string& providerId,
                                                  const std::string& idToken);
    // Signs in as the user the identity is linked to, or as a new user linked to it.
    std::variant<Session, IdentityError> SignInWithIdToken(const std::string& providerId,
                                                           const std::string& idToken);

    static std::string HashOf(const std::string& refreshToken);

private:
    Session IssueSession(const std::string& userId, const std::string& refreshToken) const;
    std::string CreateUser();
    std::string NewRefreshTokenFor(const std::string& userId);
    std::variant<std::string, IdentityError> VerifiedSubject(const std::string& providerId,
                                                             const std::string& idToken) const;
    void Record(const std::string& userId, const std::string& providerId,
                const std::string& identityKey);

    std::map<std::string, IdTokenVerifier> _providers;

    Store::DocumentStore& _store;
    AccessTokenSigner _signer;
    qint64 _accessTokenSeconds;
};

}  // namespace Zelbar::Backend::Auth
