#pragma once

#include <QImage>
#include <QString>

namespace Zelbar::Common {

// The phone services the game asks for, each with a desktop form.
class Platform {
public:
    virtual ~Platform() = default;
    // Hands a picture and a text to the system's share sheet.
    virtual void Share(const QString& imagePath, const QImage& image, const QString& text) = 0;
    // Starts the store's in-app review flow.
    virtual void RequestStoreReview() = 0;
};

// The desktop: sharing puts the picture and the text on the clipboard (the file is already
// saved); a review opens the store page when one is configured (ZELBAR_STORE_URL).
class DesktopPlatform : public Platform {
public:
    void Share(const QString& imagePath, const QImage& image, const QString& text) override;
    void RequestStoreReview() override;
};

}  // namespace Zelbar::Common
