/*
 * Returns the signing key stored at the path, or draws a new one from the system's random
 * generator and stores it when no file exists. Failures to read or write throw.
 */
#include "Auth/SigningKeyFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>

namespace Zelbar::Backend::Auth {

namespace {
constexpr qsizetype KeyBytes = 32;
const auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}  // namespace

QByteArray SigningKeyFile::LoadOrCreate(const QString& path) {
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read the signing key file");
        }
        const auto key = file.readAll();
        // A wrong length throws instead of making a new key, since signatures made with the old
        // key would not verify under another.
        if (key.size() != KeyBytes) {
            throw std::runtime_error("the signing key file is damaged");
        }
        file.setPermissions(OwnerOnly);
        return key;
    }
    QByteArray key(KeyBytes, '\0');
    QRandomGenerator::system()->generate(key.begin(), key.end());
    // Created with owner-only permissions, so the key is never readable by others, not even
    // for a moment.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly) ||
        file.write(key) != KeyBytes || !file.flush()) {
        // NewOnly also leads here when the file appeared after the exists check, so another
        // process's key is not overwritten.
        throw std::runtime_error("cannot write the signing key file");
    }
    return key;
}

}  // namespace Zelbar::Backend::Auth
