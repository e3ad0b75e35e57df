/*
 * Turns a rig around its y axis and moves the camera and light between presets. Start hooks up the
 * bus messages and the angle view, and OnDisable drops the bus subscriptions. The rig's rotation
 * is written in two ways: Update sets it directly while searching or dragging, whereas the buttons
 * and the start and result swings build tweens and pass them to AnimationQueue.
 */
#include "Match/Common/Camera/MatchCameraRotator.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "Common/AnimationQueue.h"
#include "Common/MessageBus.h"
#include "Match/Common/Camera/MatchCameraMessages.h"

namespace Zelbar::Match::Common::Camera {

namespace {
// No start value is set, so the tween begins from the property's value when it starts. That lets
// tweens be chained without knowing where the previous one ended.
QPropertyAnimation* Tween(QObject* target, const char* property, QVariant to, int durationMs) {
    auto* animation = new QPropertyAnimation(target, property);
    animation->setEndValue(std::move(to));
    animation->setDuration(durationMs);
    return animation;
}

QVector3D EulerOf(const QObject* node) {
    return node->property("eulerRotation").value<QVector3D>();
}
}  // namespace

MatchCameraRotator::Preset MatchCameraRotator::AnglePreset(int index) {
    // Pitches are given as angles down from the horizon towards the rig's +x axis; a Quick 3D
    // camera looks along -z and pitches up for positive x, hence the signs.
    switch (index) {
        // The yaw of -90 in each preset turns the view from -z to +x, so a camera at negative x
        // looks back across the rig's centre.
        case 0:
            return {{0.0f, 16.5f, 0.0f}, {-90.0f, -90.0f, 0.0f}};
        case 1:
            return {{-9.0f, 11.5f, 0.0f}, {-60.0f, -90.0f, 0.0f}};
        default:
            return {{-15.0f, 8.5f, 0.0f}, {-30.0f, -90.0f, 0.0f}};
    }
}

void MatchCameraRotator::Start() {
    auto& bus = Zelbar::Common::MessageBus::Default();
    // The callbacks capture this, so the subscriptions must be disposed before the rotator goes
    // away.
    _startSubscription = bus.Subscribe<StartRotateMatchCameraMessage>(
        [this](const StartRotateMatchCameraMessage& message) { SetSearching(message.IsStarted); });
    _endSubscription = bus.Subscribe<EndMatchCameraRotateMessage>(
        [this](const EndMatchCameraRotateMessage&) { SwingToResult(); });
    // The view is a plain QObject here, so its signals are looked up by name and signature at run
    // time; a renamed signal still compiles but no longer connects.
    if (AngleView != nullptr) {
        connect(AngleView, SIGNAL(leftClicked()), this, SLOT(RotateLeft()));
        connect(AngleView, SIGNAL(rightClicked()), this, SLOT(RotateRight()));
        connect(AngleView, SIGNAL(angleToggled(int, bool)), this, SLOT(AngleToggled(int, bool)));
    }
}

void MatchCameraRotator::OnDisable() {
    _startSubscription.Dispose();
    _endSubscription.Dispose();
}

void MatchCameraRotator::Update(double deltaSeconds) {
    if (_isSearching) {
        // Speed is in degrees per second: at 10, a frame of 0.02 s turns the rig by 0.2 degrees.
        TurnRig(static_cast<float>(autoRotateSpeed * deltaSeconds));
    }
    if (_dragOrigin) {
        // The origin stays put: the further the drag, the faster the turn.
        const double dx = _pointer.x() - _dragOrigin->x();
        if (dx != 0.0) {
            // Holding the pointer 0.1 of the view's width right of the origin turns the rig by
            // -(0.1 * 20) = -2 degrees on each update.
            TurnRig(static_cast<float>(-(dx * dragSpeed)));
        }
    }
}

QAbstractAnimation* MatchCameraRotator::PlayStartSwing(bool isFirst) {
    if (Rig == nullptr) {
        return nullptr;
    }
    // The sign mirrors the swing: 135 then 90 for the first player, -135 then -90 for the second.
    const float side = isFirst ? 1.0f : -1.0f;
    auto* sequence = new QSequentialAnimationGroup;
    auto* out =
        Tween(Rig, "eulerRotation", QVector3D(0.0f, 135.0f * side, 0.0f), StartSwingOutDuration);
    out->setEasingCurve(QEasingCurve::OutCubic);
    auto* back =
        Tween(Rig, "eulerRotation", QVector3D(0.0f, 90.0f * side, 0.0f), StartSwingBackDuration);
    back->setEasingCurve(QEasingCurve::OutCubic);
    sequence->addAnimation(out);
    sequence->addAnimation(back);
    Zelbar::Common::AnimationQueue::Instance().PlayInstantly(sequence);
    return sequence;
}

void MatchCameraRotator::PointerPressed(double x, double y) {
    _dragOrigin = QPointF(x, y);
    // Resetting the pointer too makes the drag distance start at zero; a position left from an
    // earlier drag would turn the rig at once.
    _pointer = *_dragOrigin;
}

void MatchCameraRotator::PointerMoved(double x, double y) {
    _pointer = QPointF(x, y);
}

void MatchCameraRotator::PointerReleased() {
    _dragOrigin.reset();
}

void MatchCameraRotator::RotateLeft() {
    RotateRigBy(45.0f);
}

void MatchCameraRotator::RotateRight() {
    RotateRigBy(-45.0f);
}

void MatchCameraRotator::AngleToggled(int index, bool isOn) {
    // The index is checked here because AnglePreset would turn any unknown index into the lowest
    // view.
    if (!isOn || MainCamera == nullptr || Light == nullptr || index < 0 || index > 2) {
        return;
    }
    const auto preset = AnglePreset(index);
    auto* group = new QParallelAnimationGroup;
    for (auto* node : {MainCamera, Light}) {
        group->addAnimation(Tween(node, "position", preset.position, MoveDuration));
        group->addAnimation(Tween(node, "eulerRotation", preset.rotation, MoveDuration));
    }
    Zelbar::Common::AnimationQueue::Instance().PlayInstantly(group);
}

void MatchCameraRotator::RotateRigBy(float degrees) {
    if (Rig == nullptr) {
        return;
    }
    // Measured from the rig's rotation at the moment of the call: 90 plus 45 gives a target of
    // 135.
    const auto to = EulerOf(Rig) + QVector3D(0.0f, degrees, 0.0f);
    Zelbar::Common::AnimationQueue::Instance().PlayInstantly(
        Tween(Rig, "eulerRotation", to, MoveDuration));
}

void MatchCameraRotator::TurnRig(float degrees) {
    if (Rig != nullptr) {
        Rig->setProperty("eulerRotation", EulerOf(Rig) + QVector3D(0.0f, degrees, 0.0f));
    }
}

void MatchCameraRotator::SwingToResult() {
    // The swing plays once per rotator. The flag is set only when a rig exists, so a message that
    // arrives without one does not use it up.
    if (_swungToResult || Rig == nullptr) {
        return;
    }
    _swungToResult = true;
    const auto preset = AnglePreset(2);
    auto* group = new QParallelAnimationGroup;
    group->addAnimation(
        Tween(Rig, "eulerRotation", QVector3D(0.0f, 160.0f, 0.0f), ResultMoveDuration));
    for (auto* node : {MainCamera, Light}) {
        // A missing camera or light is skipped and the rest still swings, whereas AngleToggled
        // needs both.
        if (node != nullptr) {
            group->addAnimation(Tween(node, "position", preset.position, ResultMoveDuration));
            group->addAnimation(Tween(node, "eulerRotation", preset.rotation, ResultMoveDuration));
        }
    }
    Zelbar::Common::AnimationQueue::Instance().PlayInstantly(group);
}

void MatchCameraRotator::SetSearching(bool searching) {
    if (_isSearching != searching) {
        _isSearching = searching;
        Q_EMIT SearchingChanged();
    }
}

}  // namespace Zelbar::Match::Common::Camera
