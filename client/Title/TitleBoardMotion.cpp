/*
 * Computes an angle and two depths from a time in seconds. ApplyMode replaces both depth moves,
 * while At only reads them.
 */
#include "Title/TitleBoardMotion.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

namespace Zelbar::Title {

double TitleBoardMotion::AngleAt(double seconds) {
    // At 75 seconds this is 450 degrees, reduced to 90. fmod keeps the sign, so a negative time
    // needs the extra turn below.
    const double angle = std::fmod(seconds / TurnSeconds * 360.0, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}

double TitleBoardMotion::Move::At(double seconds) const {
    // Clamping holds the board at its start before the move and at its end after it. Halfway,
    // OutQuad gives 0.75, so a move from -40 to 0 is at -10.
    const double progress = std::clamp((seconds - startedAt) / MoveSeconds, 0.0, 1.0);
    static const QEasingCurve easing(QEasingCurve::OutQuad);
    return from + (to - from) * easing.valueForProgress(progress);
}

void TitleBoardMotion::ApplyMode(TitleMode mode, double seconds) {
    double standard = 0.0;
    double variety = 0.0;
    if (mode == TitleMode::Standard) {
        variety = -AwayDepth;
    } else if (mode == TitleMode::Variety) {
        standard = AwayDepth;
    } else {
        return;
    }
    // The old move is evaluated before it is replaced, so a mode change in mid-move continues from
    // the present depth without a jump.
    _standard = Move{_standard.At(seconds), standard, seconds};
    _variety = Move{_variety.At(seconds), variety, seconds};
}

TitleBoardMotion::Pose TitleBoardMotion::At(double seconds) const {
    return Pose{AngleAt(seconds), _standard.At(seconds), _variety.At(seconds)};
}

}  // namespace Zelbar::Title
