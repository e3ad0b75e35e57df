/*
 * Creates users, links them to external identities and issues sessions, keeping all lasting state
 * in three store collections. Both sign-in paths end in NewRefreshTokenFor and IssueSession, while
 * Refresh goes through IssueSession alone. For external identities, VerifiedSubject turns an ID
 * token into a hashed key, which is looked up for its user and written by Record. Access tokens
 * are not stored; they are checked through the signer.
 */
#include "Auth/AuthManager.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

#include "Store/DocumentIds.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Auth {

namespace {
constexpr const char* UsersCollection = "authUsers";
constexpr const char* RefreshTokensCollection = "authRefreshTokens";
constexpr const char* IdentitiesCollection = "authIdentities";

// The 32 random bytes become 43 base64url characters without padding, well under the 256 that
// Refresh accepts.
std::string NewRefreshToken() {
    QByteArray bytes(32, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

}  // namespace

// Has to stay deterministic and unsalted, because the hex digest serves as a document id and is
// recomputed for each lookup. It also makes the identity keys, so changing it would orphan stored
// refresh tokens and identity links alike.
std::string AuthManager::HashOf(const std::string& refreshToken) {
    return QCryptographicHash::hash(QByteArray::fromStdString(refreshToken),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string AuthManager::CreateUser() {
    std::string userId = Store::DocumentIds::NewId(28);
    // Set would write over an existing user, so an id already taken is drawn again.
    while (_store.Get({UsersCollection, userId})) {
        userId = Store::DocumentIds::NewId(28);
    }
    const auto now = Store::DocumentValues::Timestamp(QDateTime::currentDateTimeUtc());
    _store.Set({UsersCollection, userId}, {{"createdAt", now}, {"providers", Store::Json::array()}},
               Store::Unguarded());
    return userId;
}

std::string AuthManager::NewRefreshTokenFor(const std::string& userId) {
    const auto refreshToken = NewRefreshToken();
    const auto now = Store::DocumentValues::Timestamp(QDateTime::currentDateTimeUtc());
    _store.Set({RefreshTokensCollection, HashOf(refreshToken)},
               {{"userId", userId}, {"createdAt", now}}, Store::Unguarded());
    // The plain token exists only in this return value; the store has just its hash, so it cannot
    // be read back later.
    return refreshToken;
}

Session AuthManager::SignInAnonymously() {
    const auto userId = CreateUser();
    return IssueSession(userId, NewRefreshTokenFor(userId));
}

std::optional<Session> AuthManager::Refresh(const std::string& refreshToken) {
    // Turns away oversized input before any hashing or store access.
    if (refreshToken.empty() || refreshToken.size() > 256) {
        return std::nullopt;
    }
    const auto record = _store.Get({RefreshTokensCollection, HashOf(refreshToken)});
    if (!record || !record->contains("userId") || !(*record)["userId"].is_string()) {
        return std::nullopt;
    }
    // The presented token is handed back and its record left as it was, so the client can go on
    // refreshing with the same one.
    return IssueSession((*record)["userId"].get<std::string>(), refreshToken);
}

std::optional<std::string> AuthManager::VerifyAccessToken(const std::string& accessToken) const {
    return _signer.Verify(accessToken, QDateTime::currentDateTimeUtc());
}

Session AuthManager::IssueSession(const std::string& userId,
                                  const std::string& refreshToken) const {
    const auto expiresAt = QDateTime::currentDateTimeUtc().addSecs(_accessTokenSeconds);
    const auto user = _store.Get({UsersCollection, userId});
    // A user document that is missing, or has no providers, gives an empty list rather than an
    // error.
    return Session{userId, _signer.Issue(userId, expiresAt), refreshToken, _accessTokenSeconds,
                   user ? user->value("providers", Store::Json::array()) : Store::Json::array()};
}

void AuthManager::AddProvider(IdTokenVerifier verifier) {
    // The id is copied out first, since the verifier is moved from on the next line. Adding a
    // second verifier with the same id replaces the first.
    const auto id = verifier.Provider().id;
    _providers.insert_or_assign(id, std::move(verifier));
}

Store::Json AuthManager::PublicProviders() const {
    // Starts as an object so that having no providers yields {} and not null.
    Store::Json providers = Store::Json::object();
    for (const auto& [id, verifier] : _providers) {
        providers[id] = {{"issuer", verifier.Provider().issuer},
                         {"clientId", verifier.Provider().audience}};
    }
    return providers;
}

std::variant<std::string, IdentityError> AuthManager::VerifiedSubject(
    const std::string& providerId, const std::string& idToken) const {
    const auto provider = _providers.find(providerId);
    if (provider == _providers.end()) {
        return IdentityError{"bad-request", "unknown identity provider"};
    }
    const auto identity = provider->second.Verify(idToken, QDateTime::currentDateTimeUtc());
    if (!identity.error.empty()) {
        return IdentityError{"invalid-token", "the ID token is not valid: " + identity.error};
    }
    // One key per provider and subject; hashed, as subjects may hold any characters.
    return HashOf(providerId + "\n" + identity.subject);
}

void AuthManager::Record(const std::string& userId, const std::string& providerId,
                         const std::string& identityKey) {
    _store.Set({IdentitiesCollection, identityKey}, {{"userId", userId}, {"provider", providerId}},
               Store::Unguarded());
    auto user = _store.Get({UsersCollection, userId}).value_or(Store::Json::object());
    // Indexing inserts a null when the member is absent, which the check below turns into an
    // array. This is a reference into user, so the push_back changes the document that is saved at
    // the end.
    auto& providers = user["providers"];
    if (!providers.is_array()) {
        providers = Store::Json::array();
    }
    if (std::find(providers.begin(), providers.end(), providerId) == providers.end()) {
        providers.push_back(providerId);
    }
    _store.Set({UsersCollection, userId}, user, Store::Unguarded());
}

std::variant<Store::Json, IdentityError> AuthManager::Link(const std::string& userId,
                                                           const std::string& providerId,
                                                           const std::string& idToken) {
    const auto subject = VerifiedSubject(providerId, idToken);
    if (const auto* error = std::get_if<IdentityError>(&subject)) {
        return *error;
    }
    const auto& key = std::get<std::string>(subject);
    const auto linked = _store.Get({IdentitiesCollection, key});
    // An identity already linked to this same user passes; Record then rewrites the same link and
    // does not list the provider twice.
    if (linked && linked->value("userId", "") != userId) {
        return IdentityError{"already-linked", "this account is linked to another player"};
    }
    Record(userId, providerId, key);
    const auto user = _store.Get({UsersCollection, userId});
    // The dereference relies on Record having just written this user's document.
    return Store::Json{{"userId", userId}, {"providers", (*user)["providers"]}};
}

std::variant<Session, IdentityError> AuthManager::SignInWithIdToken(const std::string& providerId,
                                                                    const std::string& idToken) {
    const auto subject = VerifiedSubject(providerId, idToken);
    if (const auto* error = std::get_if<IdentityError>(&subject)) {
        return *error;
    }
    const auto& key = std::get<std::string>(subject);
    const auto linked = _store.Get({IdentitiesCollection, key});
    std::string userId;
    // An identity record without a text userId is treated as unlinked: a new user is created and
    // Record overwrites the entry.
    if (linked && (*linked)["userId"].is_string()) {
        userId = (*linked)["userId"];
    } else {
        userId = CreateUser();
        Record(userId, providerId, key);
    }
    // Must follow Record, because IssueSession reads the providers from the store and would
    // otherwise report a new user with none.
    return IssueSession(userId, NewRefreshTokenFor(userId));
}

}  // namespace Zelbar::Backend::Auth
