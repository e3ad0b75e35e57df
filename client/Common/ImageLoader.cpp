/*
 * Fetches a picture over the network and hands it back as a future, or answers at once from the
 * map of decoded images. The map is filled only after a reply has arrived and decoded.
 */
#include "Common/ImageLoader.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "Common/Backend/BackendError.h"
#include "Common/Backend/Promises.h"

namespace Zelbar::Common {

QNetworkAccessManager& ImageLoader::Network() {
    // The application object becomes the owner, so it has to exist before the first download.
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

QFuture<QImage> ImageLoader::DownloadTexture(const QUrl& uri) {
    if (const auto cached = _cache.find(uri); cached != _cache.end()) {
        return QtFuture::makeReadyFuture(*cached);
    }
    auto promise = Backend::StartedPromise<QImage>();
    auto* reply = Network().get(QNetworkRequest(uri));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise, uri] {
        reply->deleteLater();
        QImage image;
        // Bytes that arrive but cannot be decoded as a picture take the same failure path as a
        // network error.
        if (reply->error() == QNetworkReply::NoError && image.loadFromData(reply->readAll())) {
            _cache.insert(uri, image);
            promise->addResult(image);
        } else {
            promise->setException(std::make_exception_ptr(
                Backend::BackendError(QStringLiteral("download-failed"),
                                      QStringLiteral("Cannot download %1: %2")
                                          .arg(uri.toString(), reply->errorString()))));
        }
        promise->finish();
    });
    return promise->future();
}

}  // namespace Zelbar::Common
