/*
 * Loads a game policy from a file and swaps it in whole, so a failed read costs neither the
 * current policy nor the version count. Refresh compares the file's time and size, then opens,
 * parses and publishes; false covers both an unchanged file and a failure.
 */
#include "Learning/LearningModelSource.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <sstream>

#include "Learning/MlpModelFile.h"
#include "Learning/MlpPolicy.h"

namespace Zelbar::Learning {

LearningModelSource::LearningModelSource(const QString& path)
    : _path(path.isEmpty() ? ShippedModel : path) {}

bool LearningModelSource::Refresh() {
    const QFileInfo info(_path);
    if (!info.exists()) {
        _error = QStringLiteral("The model file %1 does not exist").arg(_path);
        // Forgetting the attempt lets a file that comes back be read even when its time and size
        // are the same as before.
        _tried = false;
        return false;
    }
    if (_tried && info.lastModified() == _modified && info.size() == _size) {
        return false;
    }
    _tried = true;
    // Noted before the read, so a write that lands during it and changes the time or size is
    // picked up by the next call.
    _modified = info.lastModified();
    _size = info.size();
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly)) {
        _error =
            QStringLiteral("The model file %1 cannot be opened: %2").arg(_path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    try {
        std::istringstream in(
            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // Assigned only once reading and conversion have both succeeded; a throw from either
        // leaves the old pointer in place.
        _policy = std::make_shared<MlpPolicy>(MlpPolicy::ForGame(MlpModelFile::Read(in)));
    } catch (const std::exception& error) {
        _error = QStringLiteral("The model file %1 is not a game policy: %2")
                     .arg(_path, QString::fromUtf8(error.what()));
        return false;
    }
    ++_version;
    _error.clear();
    return true;
}

}  // namespace Zelbar::Learning
