#pragma once

#include "Title/TitleMode.h"

namespace Zelbar::Title {

// Where the title's two boards are at a moment: both turn about the vertical axis at one turn a
// minute, and the chosen mode's board stands at depth 0 while the other waits in front of or
// behind it. Everything follows from the time given, so a dropped frame changes nothing.
class TitleBoardMotion {
public:
    static constexpr double TurnSeconds = 60.0;
    static constexpr double MoveSeconds = 0.5;
    static constexpr double AwayDepth = 40.0;

    struct Pose {
        double angle = 0.0;  // degrees, in [0, 360)
        double standardDepth = 0.0;
        double varietyDepth = -AwayDepth;
    };

    // Starts the moves of a mode at that time; a value that is no rated mode is ignored.
    void ApplyMode(TitleMode mode, double seconds);
    Pose At(double seconds) const;

    static double AngleAt(double seconds);

private:
    // A depth move from where the board was when it started; eased to a stop.
    struct Move {
        double from = 0.0;
        double to = 0.0;
        double startedAt = 0.0;
        double At(double seconds) const;
    };

    Move _standard{0.0, 0.0, 0.0};
    Move _variety{-AwayDepth, -AwayDepth, 0.0};
};

}  // namespace Zelbar::Title
