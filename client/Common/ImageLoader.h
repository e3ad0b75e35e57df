#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QUrl>

class QNetworkAccessManager;

namespace Zelbar::Common {

// Downloads pictures once per address for the life of the process; failures cache nothing.
class ImageLoader {
public:
    static QFuture<QImage> DownloadTexture(const QUrl& uri);
    static int CachedCount() { return static_cast<int>(_cache.size()); }

private:
    static QNetworkAccessManager& Network();
    static inline QHash<QUrl, QImage> _cache;
};

}  // namespace Zelbar::Common
