/*
 * Reads and writes one small text file; a file that cannot be opened loads as an empty string, the
 * same as no token.
 */
#include "Common/AuthTokenStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Zelbar::Common {

QString AuthTokenStore::DefaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/auth-token");
}

QString AuthTokenStore::Load() const {
    QFile file(_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool AuthTokenStore::Save(const QString& refreshToken) const {
    QDir().mkpath(QFileInfo(_filePath).absolutePath());
    // QSaveFile writes aside and replaces the target on commit, so a failed save leaves the old
    // token.
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Narrowed while the file is still empty, before the token goes in.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(refreshToken.toUtf8());
    return file.commit();
}

void AuthTokenStore::Clear() const {
    QFile::remove(_filePath);
}

}  // namespace Zelbar::Common
