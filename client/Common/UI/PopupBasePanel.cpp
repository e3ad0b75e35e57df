/*
 * Runs all fades through one opacity animation; the panel becomes visible before a fade in and
 * invisible only after a fade out has ended.
 */
#include "Common/UI/PopupBasePanel.h"

namespace Zelbar::Common::UI {

PopupBasePanel::PopupBasePanel(QQuickItem* parent)
    : QQuickItem(parent), _fade(this, QByteArrayLiteral("opacity")) {
    _fade.setDuration(FadeMilliseconds);
    setVisible(false);
    setOpacity(0.0);
    connect(&_fade, &QPropertyAnimation::finished, this, [this] {
        // The signal also comes after a fade in, so the opacity tells which one ended.
        if (qFuzzyIsNull(opacity())) {
            setVisible(false);
        }
    });
}

void PopupBasePanel::Show() {
    setVisible(true);
    FadeTo(1.0);
}

void PopupBasePanel::Hide() {
    FadeTo(0.0);
}

void PopupBasePanel::HideAtOnce() {
    _fade.stop();
    setOpacity(0.0);
    setVisible(false);
}

void PopupBasePanel::FadeTo(qreal target) {
    _fade.stop();  // a show and a hide overlap only through their fades
    // Starting from the current opacity lets an interrupted fade turn round without a jump.
    _fade.setStartValue(opacity());
    _fade.setEndValue(target);
    _fade.start();
}

}  // namespace Zelbar::Common::UI
