/*
 * Converts between QDateTime and the store's timestamp JSON, taking the current time in UTC.
 */
#include "Game/Common/ServerTime.h"

#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Game::Common {

Store::Json ServerTime::Now() {
    return At(QDateTime::currentDateTimeUtc());
}

Store::Json ServerTime::At(const QDateTime& time) {
    return Store::DocumentValues::Timestamp(time);
}

std::optional<QDateTime> ServerTime::TimeOf(const Store::Json& value) {
    // Must come before the lookup below, which assumes a "$timestamp" string.
    if (!Store::DocumentValues::IsTimestamp(value)) {
        return std::nullopt;
    }
    const auto time = QDateTime::fromString(
        QString::fromStdString(value["$timestamp"].get<std::string>()), Qt::ISODateWithMs);
    // Text that does not parse as a date also ends as nullopt.
    return time.isValid() ? std::optional(time) : std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Common
