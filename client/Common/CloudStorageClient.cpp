/*
 * Derives the HTTP address of a stored file from the backend's WebSocket address, keeping host and
 * port.
 */
#include "Common/CloudStorageClient.h"

#include "Common/BackendAppConfigurator.h"

namespace Zelbar::Common {

QUrl CloudStorageClient::GetPublicUri(const QString& path) {
    const auto* configurator = BackendAppConfigurator::Instance();
    return GetPublicUri(
        configurator ? configurator->Url() : QUrl(BackendAppConfigurator::DefaultUrl), path);
}

QUrl CloudStorageClient::GetPublicUri(const QUrl& backendUrl, const QString& path) {
    QUrl url(backendUrl);
    url.setScheme(backendUrl.scheme() == u"wss" ? QStringLiteral("https") : QStringLiteral("http"));
    url.setPath(QStringLiteral("/files/") + path);
    return url;
}

}  // namespace Zelbar::Common
