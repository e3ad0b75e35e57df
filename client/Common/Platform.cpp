/*
 * Implements the desktop forms of sharing and store review: both hand their work to the desktop
 * through Qt and report the outcome in the return value.
 */
#include "Common/Platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace Zelbar::Common {

QString DesktopPlatform::Share(const QString& imagePath, const QImage& image, const QString& text) {
    auto* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        //% "The picture was saved as %1."
        return qtTrId("Match/SharedSaved").arg(QDir::toNativeSeparators(imagePath));
    }
    // The clipboard takes ownership of this object in setMimeData, so it must not be deleted here.
    // It carries image, text and file address together, and the program that pastes picks the form
    // it understands.
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setText(text);
    data->setUrls({QUrl::fromLocalFile(imagePath)});
    clipboard->setMimeData(data);
    //% "The picture was copied to the clipboard and saved as %1."
    return qtTrId("Match/SharedCopied").arg(QDir::toNativeSeparators(imagePath));
}

bool DesktopPlatform::RequestStoreReview(const QString& storeUrl) {
    const auto url = storeUrl.isEmpty() ? qEnvironmentVariable("ZELBAR_STORE_URL") : storeUrl;
    if (url.isEmpty()) {
        qInfo("No store page is known; the review prompt is kept for later");
        return false;
    }
    // True means that the desktop took the request, not that the page was shown.
    return QDesktopServices::openUrl(QUrl(url));
}

}  // namespace Zelbar::Common
