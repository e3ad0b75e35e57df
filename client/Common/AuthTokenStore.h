#pragma once

#include <QString>

namespace Zelbar::Common {

// Keeps the long-lived refresh token on the device, readable by this user only, so that a
// restart signs in as the same player.
class AuthTokenStore {
public:
    explicit AuthTokenStore(QString filePath) : _filePath(std::move(filePath)) {}
    static QString DefaultFilePath();

    QString Load() const;
    bool Save(const QString& refreshToken) const;
    void Clear() const;

private:
    QString _filePath;
};

}  // namespace Zelbar::Common
