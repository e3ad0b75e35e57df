#pragma once

#include <QDateTime>
#include <optional>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// Timestamps in the store's stored form ({"$timestamp": "...Z"}).
class ServerTime {
public:
    static Store::Json Now();
    static Store::Json At(const QDateTime& time);
    // The time a stored timestamp holds; nullopt for anything else (null, a missing field).
    static std::optional<QDateTime> TimeOf(const Store::Json& value);
};

}  // namespace Zelbar::Backend::Game::Common
