#pragma once

#include <QUrl>

namespace Zelbar::Common {

// Public addresses of stored files: the backend serves them over HTTP on its own port.
class CloudStorageClient {
public:
    static QUrl GetPublicUri(const QString& path);
    static QUrl GetPublicUri(const QUrl& backendUrl, const QString& path);
};

}  // namespace Zelbar::Common
