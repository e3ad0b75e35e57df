/*
 * Shows training progress as a bar that is redrawn in place on a terminal, or as plain lines
 * elsewhere. Update builds the bar and remembers it in _bar, Summary clears it, prints a lasting
 * line and draws it again, and Finish ends the bar's line. The static helpers only format text.
 */
#include "ProgressReporter.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace Zelbar::Trainer {

namespace {
constexpr int BarWidth = 30;

// Text beyond 255 characters is cut off. The values go through C varargs, so strings must be
// passed as c_str().
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
}  // namespace

ProgressReporter::ProgressReporter(std::FILE* out, bool interactive)
    : _out(out), _interactive(interactive) {}

ProgressReporter ProgressReporter::ForStandardOutput() {
    return ProgressReporter(stdout, isatty(fileno(stdout)) != 0);
}

// 9999 stays "9999", 12345 becomes "12.3k" and 2500000 becomes "2.50M".
std::string ProgressReporter::Count(double value) {
    if (std::abs(value) >= 1e6) {
        return Format("%.2fM", value / 1e6);
    }
    if (std::abs(value) >= 1e4) {
        return Format("%.1fk", value / 1e3);
    }
    return Format("%.0f", value);
}

std::string ProgressReporter::Duration(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return "--";
    }
    // Rounded before it is split, so 59.6 seconds give "1m 00s" and not "0m 60s". 3725 seconds
    // give "1h 02m".
    const auto total = static_cast<long long>(std::llround(seconds));
    if (total >= 3600) {
        return Format("%lldh %02lldm", total / 3600, total % 3600 / 60);
    }
    return Format("%lldm %02llds", total / 60, total % 60);
}

std::string ProgressReporter::Bar(std::int64_t steps, std::int64_t totalSteps,
                                  double stepsPerSecond, double secondsLeft) {
    // The clamp keeps both string lengths below from going negative when the steps pass the total;
    // the printed counts are not clamped. Half done fills 15 of the 30 places.
    const double done =
        totalSteps > 0
            ? std::clamp(static_cast<double>(steps) / static_cast<double>(totalSteps), 0.0, 1.0)
            : 1.0;
    const int filled = static_cast<int>(done * BarWidth);
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(BarWidth - filled), '-') + "] " +
           Format("%5.1f%%  ", done * 100.0) + Count(static_cast<double>(steps)) + "/" +
           Count(static_cast<double>(totalSteps)) + " steps  " + Count(stepsPerSecond) +
           " steps/s  " + Duration(secondsLeft) + " left";
}

std::string ProgressReporter::SummaryLine(const IterationFigures& f) {
    return Format(
               "it %lld  steps %s  episodes %s  win 1st %.3f 2nd %.3f  perfect 1st %.3f "
               "2nd %.3f  reward %+.3f  length %.1f  pi-loss %+.4f  v-loss %.4f  "
               "entropy %.3f  kl %.4f",
               static_cast<long long>(f.iteration), Count(static_cast<double>(f.steps)).c_str(),
               Count(static_cast<double>(f.episodes)).c_str(), f.winnerFirst, f.winnerSecond,
               f.perfectFirst, f.perfectSecond, f.meanReward, f.meanEpisodeLength, f.policyLoss,
               f.valueLoss, f.entropy, f.approxKl) +
           (f.easyScore ? Format("  vs Easy %.3f", *f.easyScore) : std::string());
}

void ProgressReporter::Update(const IterationFigures& figures, std::int64_t totalSteps,
                              double secondsLeft) {
    _bar = Bar(figures.steps, totalSteps, figures.stepsPerSecond, secondsLeft);
    if (_interactive) {
        // Returns to the start of the line and erases it, so a shorter bar leaves no remains of a
        // longer one. Without a newline the text could stay in the buffer, hence the flush.
        std::fprintf(_out, "\r\033[K%s", _bar.c_str());
    } else {
        std::fprintf(_out, "%s\n", _bar.c_str());
    }
    std::fflush(_out);
}

void ProgressReporter::Summary(const IterationFigures& figures) {
    // The bar has to go first, or the summary would be appended to it.
    ClearBar();
    std::fprintf(_out, "%s\n", SummaryLine(figures).c_str());
    if (_interactive && !_bar.empty()) {
        std::fprintf(_out, "%s", _bar.c_str());
    }
    std::fflush(_out);
}

void ProgressReporter::Finish() {
    if (_interactive && !_bar.empty()) {
        std::fprintf(_out, "\n");
        std::fflush(_out);
    }
    // With the bar forgotten, a second call prints nothing and a later Summary does not bring it
    // back.
    _bar.clear();
}

// Erases the bar on screen but keeps _bar, which Summary needs to redraw it.
void ProgressReporter::ClearBar() {
    if (_interactive && !_bar.empty()) {
        std::fprintf(_out, "\r\033[K");
    }
}

}  // namespace Zelbar::Trainer
