#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "TrainingLog.h"

namespace Zelbar::Trainer {

// What `train` prints: a progress bar (steps done of the total, the rate, the time left) that
// redraws in place on a terminal, and one summary line per evaluation against Easy. Written to
// a file or a pipe, the bar becomes one line per iteration.
class ProgressReporter {
public:
    ProgressReporter(std::FILE* out, bool interactive);
    // Standard output; interactive when it is a terminal.
    static ProgressReporter ForStandardOutput();

    void Update(const IterationFigures& figures, std::int64_t totalSteps, double secondsLeft);
    void Summary(const IterationFigures& figures);
    // Ends the bar's line so that what follows starts on a line of its own.
    void Finish();

    static std::string Bar(std::int64_t steps, std::int64_t totalSteps, double stepsPerSecond,
                           double secondsLeft);
    static std::string SummaryLine(const IterationFigures& figures);
    // 1234567 as "1.23M", 12345 as "12.3k".
    static std::string Count(double value);
    // 3725 s as "1h 02m", 125 s as "2m 05s".
    static std::string Duration(double seconds);

private:
    void ClearBar();

    std::FILE* _out;
    bool _interactive;
    std::string _bar;
};

}  // namespace Zelbar::Trainer
