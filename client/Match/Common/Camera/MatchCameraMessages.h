#pragma once

namespace Zelbar::Match::Common::Camera {

// Turns the search spin of the camera rig on or off.
struct StartRotateMatchCameraMessage {
    bool IsStarted = false;
};

// The match is over: swing the camera to the result view.
struct EndMatchCameraRotateMessage {};

}  // namespace Zelbar::Match::Common::Camera
