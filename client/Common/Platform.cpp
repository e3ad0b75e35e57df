/*
 * Puts a shared picture on the clipboard in several forms at once, and opens a store page through
 * the desktop's default handler.
 */
#include "Common/Platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace Zelbar::Common {

void DesktopPlatform::Share(const QString& imagePath, const QImage& image, const QString& text) {
    auto* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setText(text);
    // A receiver picks the form it can take: pixels, text or file link. The clipboard takes
    // ownership of the data object.
    data->setUrls({QUrl::fromLocalFile(imagePath)});
    clipboard->setMimeData(data);
}

void DesktopPlatform::RequestStoreReview() {
    const auto url = qEnvironmentVariable("ZELBAR_STORE_URL");
    if (url.isEmpty()) {
        qInfo("No store page is configured (ZELBAR_STORE_URL); the review is skipped");
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

}  // namespace Zelbar::Common
