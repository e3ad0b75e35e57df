#pragma once

#include <QString>
#include <QStringList>

namespace Zelbar::Common {

// A signed-in user of the backend's sign-in service.
struct AuthUser {
    QString UserId;
    QStringList ProviderIds;  // sign-in providers linked to the user; empty when anonymous
    bool operator==(const AuthUser&) const = default;
};

}  // namespace Zelbar::Common
