#pragma once

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QtQuick3D/QQuick3DTextureData>

namespace Zelbar::Match::Board {

// The faces of a die drawn into one 3x4 atlas: rounded face, sunk pips, a thin rim; the lower
// half repeats the six faces with a tall die's height mark (one bar per stack unit).
class DiceFaceTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor faceColor READ FaceColor WRITE SetFaceColor NOTIFY Changed)
    Q_PROPERTY(QColor pipColor READ PipColor WRITE SetPipColor NOTIFY Changed)
    Q_PROPERTY(QColor rimColor READ RimColor WRITE SetRimColor NOTIFY Changed)

public:
    static constexpr int CellSize = 256;
    static constexpr int Columns = 3;
    static constexpr int Rows = 4;
    static constexpr int TallHeight = 2;  // the one height other than the usual one unit

    explicit DiceFaceTexture(QQuick3DObject* parent = nullptr);

    // The atlas as an image: cell i (column i % 3, row i / 3) shows i % 6 + 1 pips; cells from
    // 6 on also show the height mark.
    static QImage Paint(const QColor& face, const QColor& pips, const QColor& rim);
    // The cell of a face with `pips` pips on a die `stackHeight` units high.
    static int CellOf(int pips, int stackHeight);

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
