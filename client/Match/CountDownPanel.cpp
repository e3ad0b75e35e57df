/*
 * Holds the countdown's state for the layout and signals its changes; showing or hiding twice
 * signals once.
 */
#include "Match/CountDownPanel.h"

namespace Zelbar::Match {

CountDownPanel::CountDownPanel(QObject* parent) : QObject(parent) {}

void CountDownPanel::Show() {
    if (!_shown) {
        _shown = true;
        Q_EMIT ShownChanged();
    }
}

void CountDownPanel::Hide() {
    if (_shown) {
        _shown = false;
        Q_EMIT ShownChanged();
    }
}

// The text is stored first, so bindings woken by Expand read the new value; repeating a text still
// signals.
void CountDownPanel::DisplayAndExpandText(const QString& text) {
    _displayText = text;
    Q_EMIT Expand(text);
}

}  // namespace Zelbar::Match
