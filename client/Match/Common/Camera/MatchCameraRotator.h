#pragma once

#include <QAbstractAnimation>
#include <QPointF>
#include <QVector3D>
#include <optional>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/Disposable.h"

namespace Zelbar::Match::Common::Camera {

// The camera rig of the match and title screens: the rig's own rotation turns the view around
// the board; the camera and the light inside it move between three angle presets.
class MatchCameraRotator : public Zelbar::Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* rig MEMBER Rig)
    Q_PROPERTY(QObject* mainCamera MEMBER MainCamera)
    Q_PROPERTY(QObject* light MEMBER Light)
    Q_PROPERTY(QObject* angleView MEMBER AngleView)
    Q_PROPERTY(double autoRotateSpeed MEMBER autoRotateSpeed)
    Q_PROPERTY(bool isSearching READ IsSearching NOTIFY SearchingChanged)

public:
    static constexpr double dragSpeed = 20.0;
    static constexpr int MoveDuration = 300;             // ms
    static constexpr int ResultMoveDuration = 1000;      // ms
    static constexpr int StartSwingOutDuration = 2000;   // ms
    static constexpr int StartSwingBackDuration = 1000;  // ms
    struct Preset {
        QVector3D position;
        QVector3D rotation;
    };
    // Straight down, halfway, lowest (also the result view).
    static Preset AnglePreset(int index);

    using SceneController::SceneController;

    void Start() override;
    void OnDisable() override;
    void Update(double deltaSeconds) override;
    bool WantsFrameUpdates() const override { return _isSearching || _dragOrigin.has_value(); }

    // The swing at the start of a match: out to (0, 135, 0), then back to (0, 90, 0), both
    // easing out; mirrored for the player who moves second. Played at once.
    QAbstractAnimation* PlayStartSwing(bool isFirst);

    // The primary pointer, in fractions of the view's width and height.
    Q_INVOKABLE void PointerPressed(double x, double y);
    Q_INVOKABLE void PointerMoved(double x, double y);
    Q_INVOKABLE void PointerReleased();

    bool IsSearching() const { return _isSearching; }

    QObject* Rig = nullptr;
    QObject* MainCamera = nullptr;
    QObject* Light = nullptr;
    QObject* AngleView = nullptr;
    double autoRotateSpeed = 10.0;

public Q_SLOTS:
    void RotateLeft();
    void RotateRight();
    void AngleToggled(int index, bool isOn);

Q_SIGNALS:
    void SearchingChanged();

private:
    void RotateRigBy(float degrees);
    void TurnRig(float degrees);
    void SwingToResult();
    void SetSearching(bool searching);

    std::optional<QPointF> _dragOrigin;
    QPointF _pointer;
    bool _isSearching = false;
    bool _swungToResult = false;
    Zelbar::Common::Streams::Disposable _startSubscription;
    Zelbar::Common::Streams::Disposable _endSubscription;
};

}  // namespace Zelbar::Match::Common::Camera
