/*
 * Computes the largest size that fits a box at the picture's own aspect, and applies it to the
 * item.
 */
#include "Common/UI/FixAspectExtensions.h"

#include <algorithm>

namespace Zelbar::Common::UI {

QSizeF FixAspectExtensions::FittedSize(const QSizeF& textureSize, const QSizeF& originalSize) {
    // A zero width or height would break the divisions below.
    if (textureSize.isEmpty()) {
        return originalSize;
    }
    // The smaller ratio wins: 200x100 in a 100x100 box gives min(1.0, 0.5), so 100x50.
    const auto scale = std::min(originalSize.height() / textureSize.height(),
                                originalSize.width() / textureSize.width());
    return textureSize * scale;
}

void FixAspectExtensions::FixAspect(QQuickItem* image, const QSizeF& originalSize) {
    if (image == nullptr) {
        return;
    }
    const auto texture = image->property("sourceSize").toSizeF();
    image->setSize(FittedSize(texture, originalSize));
}

void FixAspectExtensions::FixAspect(QQuickItem* image) {
    if (image != nullptr) {
        FixAspect(image, image->size());
    }
}

}  // namespace Zelbar::Common::UI
