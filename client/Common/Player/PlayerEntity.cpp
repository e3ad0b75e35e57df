/*
 * Reads a player's profile out of a backend reply and decides which replies count as a profile at
 * all.
 */
#include "Common/Player/PlayerEntity.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common::Player {

std::optional<PlayerEntity> PlayerEntity::FromJson(const QJsonObject& object) {
    using Util::JsonText;
    const auto id = JsonText::ValueIgnoringCase(object, QStringLiteral("Id"));
    // Only the id is required. A missing or non-text name becomes an empty string, and a missing
    // or non-numeric karma becomes 0.
    if (!id.isString() || id.toString().isEmpty()) {
        return std::nullopt;
    }
    return PlayerEntity{id.toString(),
                        JsonText::ValueIgnoringCase(object, QStringLiteral("Name")).toString(),
                        JsonText::ValueIgnoringCase(object, QStringLiteral("Karma")).toInt()};
}

}  // namespace Zelbar::Common::Player
