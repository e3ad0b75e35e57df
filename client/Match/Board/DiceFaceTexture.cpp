/*
 * Paints the twelve-cell atlas that a die's faces are textured from and hands it over as raw
 * texture data. A colour change repaints the whole atlas through Rebuild before Changed is
 * emitted. Paint and CellOf must agree on the cell order: Paint fills the cells by index, and
 * CellOf gives the index for a pip count and height.
 */
#include "Match/Board/DiceFaceTexture.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <vector>

namespace Zelbar::Match::Board {

namespace {
// Pip places on a 3x3 grid (column, row) for one to six pips.
std::vector<QPoint> PipLayout(int pips) {
    // Rows count downwards, as the painter's y does. Six shares the default branch with every
    // count not listed.
    switch (pips) {
        case 1:
            return {{1, 1}};
        case 2:
            return {{0, 0}, {2, 2}};
        case 3:
            return {{0, 0}, {1, 1}, {2, 2}};
        case 4:
            return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
        case 5:
            return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
        default:
            return {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    }
}

// One bar per stack unit, stacked like the die's levels, in the free strip under the pips.
void PaintHeightMark(QPainter& painter, const QRectF& inner, int height, const QColor& color) {
    const double barHeight = inner.height() * 0.03;
    const double gap = barHeight * 0.6;
    const double width = inner.width() * 0.26;
    // Works up from the bottom edge: a margin, then the bars and the gaps between them. In a 244
    // pixel face two bars are 7.3 high with a 4.4 gap, so the first starts about 30 above the
    // edge.
    double top = inner.bottom() - inner.height() * 0.045 - height * barHeight - (height - 1) * gap;
    painter.setBrush(color);
    for (int bar = 0; bar < height; ++bar) {
        painter.drawRoundedRect(QRectF(inner.center().x() - width / 2, top, width, barHeight),
                                barHeight / 2, barHeight / 2);
        top += barHeight + gap;
    }
}

void PaintFace(QPainter& painter, const QRect& cell, int pips, int height, const QColor& face,
               const QColor& pipColor, const QColor& rim) {
    painter.fillRect(cell, rim);
    // The 6 pixel inset leaves the rim visible and makes a 256 cell's face 244 wide.
    const QRectF inner = QRectF(cell).adjusted(6, 6, -6, -6);
    // A corner of the square lies about 0.71 widths from the centre, so a radius of 0.75 spreads
    // the shading over the whole face.
    QRadialGradient shading(inner.center(), inner.width() * 0.75);
    shading.setColorAt(0.0, face.lighter(106));
    shading.setColorAt(1.0, face.darker(112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawRoundedRect(inner, 34, 34);

    // Outer pips sit 67.8 from the centre with radius 23.2, ending about 31 above the face's lower
    // edge. That just clears a two-bar height mark, so a larger step or radius would run into it.
    const double step = inner.width() / 3.6;
    const double radius = inner.width() * (pips == 1 ? 0.13 : 0.095);
    for (const auto& place : PipLayout(pips)) {
        const QPointF centre =
            inner.center() + QPointF((place.x() - 1) * step, (place.y() - 1) * step);
        // The highlight sits up and to the left of the pip's centre, and the slightly larger
        // radius keeps the gradient covering most of the pip.
        QRadialGradient pip(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.2);
        pip.setColorAt(0.0, pipColor.lighter(140));
        pip.setColorAt(1.0, pipColor);
        painter.setBrush(pip);
        painter.drawEllipse(centre, radius, radius);
    }
    if (height != 1) {
        PaintHeightMark(painter, inner, height, pipColor);
    }
}
}  // namespace

DiceFaceTexture::DiceFaceTexture(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
    Rebuild();
}

QImage DiceFaceTexture::Paint(const QColor& face, const QColor& pips, const QColor& rim) {
    QImage image(CellSize * Columns, CellSize * Rows, QImage::Format_RGBA8888);
    image.fill(rim);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < Columns * Rows; ++i) {
        const QRect cell((i % Columns) * CellSize, (i / Columns) * CellSize, CellSize, CellSize);
        // Cell 7 lands at column 1, row 2, pixel (256, 512), and shows two pips with the mark.
        PaintFace(painter, cell, i % 6 + 1, i < 6 ? 1 : TallHeight, face, pips, rim);
    }
    return image;
}

int DiceFaceTexture::CellOf(int pips, int stackHeight) {
    // Two pips on a die two units high give 1 + 6 = 7. Pip counts outside 1 to 6 take the nearest
    // face, and every height above 1 uses the lower half.
    return std::clamp(pips, 1, 6) - 1 + (stackHeight > 1 ? 6 : 0);
}

void DiceFaceTexture::SetFaceColor(const QColor& color) {
    if (_face != color) {
        _face = color;
        Rebuild();
        Q_EMIT Changed();
    }
}

void DiceFaceTexture::SetPipColor(const QColor& color) {
    if (_pips != color) {
        _pips = color;
        Rebuild();
        Q_EMIT Changed();
    }
}

void DiceFaceTexture::SetRimColor(const QColor& color) {
    if (_rim != color) {
        _rim = color;
        Rebuild();
        Q_EMIT Changed();
    }
}

void DiceFaceTexture::Rebuild() {
    const QImage image = Paint(_face, _pips, _rim);
    setSize(image.size());
    // Matches the image's RGBA8888 byte order; the two formats have to change together.
    setFormat(Format::RGBA8);
    // The byte array copies the pixels, as the image is gone when this method returns. Rows of 768
    // pixels at 4 bytes need no padding, so the data is tightly packed.
    setHasTransparency(false);
    setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                              static_cast<qsizetype>(image.sizeInBytes())));
}

}  // namespace Zelbar::Match::Board
