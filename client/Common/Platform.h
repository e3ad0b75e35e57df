#pragma once

#include <QImage>
#include <QString>

namespace Zelbar::Common {

// The phone services the game asks for, each with a desktop form.
class Platform {
public:
    virtual ~Platform() = default;
    // Hands a picture and a text to the system's share sheet; what to tell the player when
    // no sheet of the system shows it (empty: nothing).
    virtual QString Share(const QString& imagePath, const QImage& image, const QString& text) = 0;
    // Starts the store's review flow on its page (the backend's `StoreUrl`); false when there
    // is no page to open, so that the prompt can come again later.
    virtual bool RequestStoreReview(const QString& storeUrl) = 0;
};

// The desktop: sharing puts the picture and the text on the clipboard (the file is already
// saved); a review opens the store page of the backend's remote parameters, else
// ZELBAR_STORE_URL when set.
class DesktopPlatform : public Platform {
public:
    QString Share(const QString& imagePath, const QImage& image, const QString& text) override;
    bool RequestStoreReview(const QString& storeUrl) override;
};

}  // namespace Zelbar::Common
