#pragma once

#include <QQmlEngine>
#include <QVector3D>
#include <QtQuick3D/QQuick3DGeometry>

namespace Zelbar::Match::Board {

// A die's box, centred on its base, with each face mapped to its own cell of a 3x2 face atlas
// (DiceFaceTexture), so the six faces show six different pip counts.
class DiceGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size READ Size WRITE SetSize NOTIFY SizeChanged)

public:
    explicit DiceGeometry(QQuick3DObject* parent = nullptr);

    QVector3D Size() const { return _size; }
    void SetSize(const QVector3D& size);

Q_SIGNALS:
    void SizeChanged();

private:
    void Rebuild();

    QVector3D _size{1.9f, 1.9f, 1.9f};
};

}  // namespace Zelbar::Match::Board
