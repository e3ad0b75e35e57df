/*
 * Defines each colour once, for C++ as a static constant and for QML as a constant property of a
 * singleton.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace Zelbar::Common::UI {

// The shared colour palette.
class Color : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor cellBackColor1 MEMBER CellBackColor1 CONSTANT)
    Q_PROPERTY(QColor cellBackColor2 MEMBER CellBackColor2 CONSTANT)
    Q_PROPERTY(QColor loseTextColor MEMBER LoseTextColor CONSTANT)
    Q_PROPERTY(QColor winTextColor MEMBER WinTextColor CONSTANT)
    Q_PROPERTY(QColor darkBrownTextColor MEMBER DarkBrownTextColor CONSTANT)

public:
    using QObject::QObject;
    // The numbers are red, green, blue and alpha; alpha 0 makes this one fully transparent.
    static inline const QColor CellBackColor1{255, 255, 255, 0};
    // Alpha 51 of 255 is 20 percent opacity, so the background shows through.
    static inline const QColor CellBackColor2{20, 20, 20, 51};
    static inline const QColor LoseTextColor{94, 69, 40, 255};
    static inline const QColor WinTextColor{255, 177, 0, 255};
    static inline const QColor DarkBrownTextColor{35, 24, 21, 255};
};

}  // namespace Zelbar::Common::UI
