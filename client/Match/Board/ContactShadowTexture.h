#pragma once

#include <QQmlEngine>
#include <QtQuick3D/QQuick3DTextureData>

namespace Zelbar::Match::Board {

// A soft dark disc that fades to nothing: the shadow a die casts right beneath itself. Far
// cheaper than a shadow map on a software renderer, and it reads as the die resting on the board.
class ContactShadowTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int Size = 128;

    explicit ContactShadowTexture(QQuick3DObject* parent = nullptr);
};

}  // namespace Zelbar::Match::Board
