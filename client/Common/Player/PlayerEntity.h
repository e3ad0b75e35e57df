#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Common::Player {

// The player's profile as v1_playerLookupOrCreate returns it.
struct PlayerEntity {
    QString Id;
    QString Name;
    qint32 Karma = 0;

    static std::optional<PlayerEntity> FromJson(const QJsonObject& object);
    bool operator==(const PlayerEntity&) const = default;
};

}  // namespace Zelbar::Common::Player
