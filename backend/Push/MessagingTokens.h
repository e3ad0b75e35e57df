#pragma once

#include <string>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Push {

// The messaging token a device registers in its "devices" document. Issued to a signed-in
// player; the store keeps only its SHA-256 hash with the player it was issued to
// ("messagingTokens", which no client may read).
class MessagingTokens {
public:
    static constexpr const char* Collection = "messagingTokens";

    explicit MessagingTokens(Store::DocumentStore& store) : _store(store) {}

    std::string Issue(const std::string& playerId);
    // The player a token was issued to; empty for an unknown one.
    std::string PlayerOf(const std::string& token) const;

private:
    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Push
