#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSizeF>

namespace Zelbar::Common::UI {

// Fits a picture inside a box with its aspect kept.
class FixAspectExtensions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QSizeF FittedSize(const QSizeF& textureSize, const QSizeF& originalSize);
    // `image` is an Image item; its sourceSize is the texture's size.
    Q_INVOKABLE static void FixAspect(QQuickItem* image, const QSizeF& originalSize);
    Q_INVOKABLE static void FixAspect(QQuickItem* image);
};

}  // namespace Zelbar::Common::UI
