#pragma once

#include <QQmlEngine>
#include <QVector3D>
#include <QtQuick3D/QQuick3DGeometry>

namespace Zelbar::Match::Board {

// A die's box, centred on its base, with each face mapped to its own cell of a 3x2 face atlas
// (DiceFaceTexture), so the six faces show six different pip counts. The top face shows
// `topPips` (the die's jump power), the bottom its complement to seven. A die taller than the
// usual one stack unit (`stackHeight`) takes the atlas's marked faces, so every face shows it.
class DiceGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size READ Size WRITE SetSize NOTIFY SizeChanged)
    Q_PROPERTY(int topPips READ TopPips WRITE SetTopPips NOTIFY TopPipsChanged)
    Q_PROPERTY(int stackHeight READ StackHeight WRITE SetStackHeight NOTIFY StackHeightChanged)

public:
    explicit DiceGeometry(QQuick3DObject* parent = nullptr);

    QVector3D Size() const { return _size; }
    void SetSize(const QVector3D& size);
    int TopPips() const { return _topPips; }
    void SetTopPips(int pips);
    int StackHeight() const { return _stackHeight; }
    void SetStackHeight(int height);

    // The atlas cell a face of the unturned die shows when the top shows `topPips` pips: the
    // pair of faces that held those pips swaps with the top and bottom pair.
    static int CellFor(int cell, int topPips);

Q_SIGNALS:
    void SizeChanged();
    void TopPipsChanged();
    void StackHeightChanged();

private:
    void Rebuild();

    QVector3D _size{1.9f, 1.9f, 1.9f};
    int _topPips = 1;
    int _stackHeight = 1;
};

}  // namespace Zelbar::Match::Board
