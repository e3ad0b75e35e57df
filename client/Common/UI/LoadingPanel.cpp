/*
 * Couples a looping dice animation to the fading panel. The sequence is built when the QML
 * component is complete; Show then starts or resumes it, and both ways of hiding pause it, so the
 * dice later go on from where they stopped.
 */
#include "Common/UI/LoadingPanel.h"

#include <QPropertyAnimation>
#include <cmath>

namespace Zelbar::Common::UI {

LoadingPanel::LoadingPanel(QQuickItem* parent) : PopupBasePanel(parent) {
    connect(&_jumpSequence, &QAbstractAnimation::stateChanged, this, &LoadingPanel::JumpingChanged);
}

void LoadingPanel::componentComplete() {
    // The dice and jump settings assigned in QML are in place from here on; the sequence is built
    // only now, so later changes to them do not reach it.
    PopupBasePanel::componentComplete();
    BuildJumpSequence();
}

bool LoadingPanel::IsJumping() const {
    return _jumpSequence.state() == QAbstractAnimation::Running;
}

void LoadingPanel::BuildJumpSequence() {
    _jumpSequence.clear();
    // The duration is in seconds and covers up and down together: 0.25 gives 125 ms each way.
    const int half = static_cast<int>(std::lround(_jumpDuration * 1000.0 / 2.0));
    for (auto* die : std::as_const(_dice)) {
        // One jump in place: up by the jump power and back to where it stands, in whole units.
        const auto rest = std::round(die->y());
        auto* up = new QPropertyAnimation(die, QByteArrayLiteral("y"));
        up->setDuration(half);
        up->setStartValue(rest);
        // The y axis points down, so a die resting at 100 with power 50 rises to 50.
        up->setEndValue(std::round(rest - _jumpPower));
        up->setEasingCurve(QEasingCurve::OutQuad);
        auto* down = new QPropertyAnimation(die, QByteArrayLiteral("y"));
        down->setDuration(half);
        down->setStartValue(std::round(rest - _jumpPower));
        down->setEndValue(rest);
        down->setEasingCurve(QEasingCurve::InQuad);
        // The group takes ownership of the animations, and clear() above deletes the earlier ones.
        _jumpSequence.addAnimation(up);
        _jumpSequence.addAnimation(down);
    }
    _jumpSequence.setLoopCount(-1);
}

void LoadingPanel::Show(const QString& message) {
    if (_message != message) {
        _message = message;
        Q_EMIT MessageChanged();
    }
    // A sequence that is already running is left alone, so a repeated Show changes only the
    // message.
    if (_jumpSequence.state() == QAbstractAnimation::Paused) {
        _jumpSequence.resume();
    } else if (_jumpSequence.state() == QAbstractAnimation::Stopped) {
        _jumpSequence.start();
    }
    PopupBasePanel::Show();
}

void LoadingPanel::Hide() {
    if (_jumpSequence.state() == QAbstractAnimation::Running) {
        _jumpSequence.pause();
    }
    PopupBasePanel::Hide();
}

void LoadingPanel::HideBehindAlert() {
    if (_jumpSequence.state() == QAbstractAnimation::Running) {
        _jumpSequence.pause();
    }
    HideAtOnce();
}

}  // namespace Zelbar::Common::UI
