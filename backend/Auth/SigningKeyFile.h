#pragma once

#include <QByteArray>
#include <QString>

namespace Zelbar::Backend::Auth {

// The access-token signing key: 32 random bytes in a file only the owner may read, created on
// the first start.
class SigningKeyFile {
public:
    static QByteArray LoadOrCreate(const QString& path);
};

}  // namespace Zelbar::Backend::Auth
