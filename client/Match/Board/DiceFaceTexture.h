#pragma once

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QtQuick3D/QQuick3DTextureData>

namespace Zelbar::Match::Board {

// The six faces of a die drawn into one 3x2 atlas: rounded face, sunk pips, a thin rim.
class DiceFaceTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor faceColor READ FaceColor WRITE SetFaceColor NOTIFY Changed)
    Q_PROPERTY(QColor pipColor READ PipColor WRITE SetPipColor NOTIFY Changed)
    Q_PROPERTY(QColor rimColor READ RimColor WRITE SetRimColor NOTIFY Changed)

public:
    static constexpr int CellSize = 256;

    explicit DiceFaceTexture(QQuick3DObject* parent = nullptr);

    // The atlas as an image: cell i (column i % 3, row i / 3) shows i + 1 pips.
    static QImage Paint(const QColor& face, const QColor& pips, const QColor& rim);

    QColor FaceColor() const { return _face; }
    void SetFaceColor(const QColor& color);
    QColor PipColor() const { return _pips; }
    void SetPipColor(const QColor& color);
    QColor RimColor() const { return _rim; }
    void SetRimColor(const QColor& color);

Q_SIGNALS:
    void Changed();

private:
    void Rebuild();

    QColor _face{QStringLiteral("#f4efe4")};
    QColor _pips{QStringLiteral("#1d1a17")};
    QColor _rim{QStringLiteral("#c9c0ae")};
};

}  // namespace Zelbar::Match::Board
