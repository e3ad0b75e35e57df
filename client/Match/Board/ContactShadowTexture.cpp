/*
 * Paints a black disc once, in the constructor, most opaque at its centre and fully transparent at
 * its edge, then hands the pixels to Quick 3D as a transparent RGBA8 texture.
 */
#include "Match/Board/ContactShadowTexture.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

namespace Zelbar::Match::Board {

ContactShadowTexture::ContactShadowTexture(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
    QImage image(Size, Size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(Size / 2.0, Size / 2.0), Size / 2.0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 170));
    shade.setColorAt(0.55, QColor(0, 0, 0, 120));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(0, 0, Size, Size));
    painter.end();
    // Painting uses premultiplied alpha; the upload gets straight alpha.
    const QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
    setSize(straight.size());
    setFormat(Format::RGBA8);
    setHasTransparency(true);
    // QByteArray copies the pixels, so they outlive the local image: 128 * 128 * 4 = 65536 bytes.
    setTextureData(QByteArray(reinterpret_cast<const char*>(straight.constBits()),
                              static_cast<qsizetype>(straight.sizeInBytes())));
}

}  // namespace Zelbar::Match::Board
