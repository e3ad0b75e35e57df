/*
 * Issues random messaging tokens and finds the player behind one. Issue stores a record under the
 * token's hash and returns the plain token; PlayerOf hashes what it is given to reach the same
 * key, so both must keep using the same hash.
 */
#include "Push/MessagingTokens.h"

#include <QByteArray>
#include <QDateTime>
#include <QRandomGenerator>

#include "Auth/AuthManager.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Push {

std::string MessagingTokens::Issue(const std::string& playerId) {
    QByteArray bytes(32, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    // The 32 bytes become 43 characters, 256 bits at six each, with the padding dropped.
    const auto token =
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
            .toStdString();
    _store.Set({Collection, Auth::AuthManager::HashOf(token)},
               {{"playerId", playerId},
                {"createdAt", Store::DocumentValues::Timestamp(QDateTime::currentDateTimeUtc())}},
               Store::Unguarded());
    return token;
}

std::string MessagingTokens::PlayerOf(const std::string& token) const {
    const auto record = _store.Get({Collection, Auth::AuthManager::HashOf(token)});
    return record ? record->value("playerId", "") : std::string();
}

}  // namespace Zelbar::Backend::Push
