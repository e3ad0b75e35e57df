// Frame times of the training screen with a growing number of boards, the agents playing live
// and the plots beside them. Run under Xvfb with software OpenGL:
//   xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl
//       QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb build/client/tests/learning_frame_bench
//       [--boards 1,2,4,6,8] [--seconds 10] [--width 1280 --height 800]
// The window is redrawn continuously, so an interval is the cost of one frame with everything
// the main thread does between frames (decisions, timers, animations), not a wait for a move.
#include <QtQml/qqmlextensionplugin.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchStatistics.h"
#include "Learning/LearningApplication.h"
#include "Learning/LearningController.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

namespace {
using Zelbar::Learning::LearningApplication;
using Zelbar::Learning::LearningSettings;
using Zelbar::Tests::Percentile;

constexpr double MedianGoalMs = 16.7;
constexpr double P99GoalMs = 33.0;

struct Figures {
    double median = 0, p99 = 0;
    std::size_t frames = 0;
};

Figures Measure(int boards, QSize size, int seconds) {
    LearningSettings settings;
    settings.enabled = true;
    settings.boards = boards;
    settings.seed = 3;
    LearningApplication screen(settings);
    if (!screen.Start()) {
        return {};
    }
    screen.Window()->resize(size);
    std::vector<double> intervals;
    QElapsedTimer clock;
    bool measuring = false;
    QObject::connect(screen.Window(), &QQuickWindow::frameSwapped, screen.Window(), [&] {
        if (measuring && clock.isValid()) {
            intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        clock.restart();
        screen.Window()->update();
    });
    QEventLoop loop;
    // The first frames compile shaders and upload textures.
    QTimer::singleShot(2000, &loop, [&] {
        measuring = true;
        clock.invalidate();
    });
    QTimer::singleShot(2000 + seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    if (intervals.size() < 2) {
        return {};
    }
    return {Percentile(intervals, 0.5), Percentile(intervals, 0.99), intervals.size()};
}

std::vector<int> Counts(const QString& list) {
    std::vector<int> counts;
    for (const auto& part : list.split(u',', Qt::SkipEmptyParts)) {
        counts.push_back(std::clamp(part.toInt(), 1, LearningSettings::MaxBoards));
    }
    return counts;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("boards"), QStringLiteral("Board counts to measure."),
                      QStringLiteral("list"), QStringLiteral("1,2,4,6,8")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds measured per count."),
                      QStringLiteral("n"), QStringLiteral("10")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("Window width."),
                      QStringLiteral("px"), QStringLiteral("1280")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("Window height."),
                      QStringLiteral("px"), QStringLiteral("800")});
    parser.addHelpOption();
    parser.process(app);
    const QSize size(parser.value(QStringLiteral("width")).toInt(),
                     parser.value(QStringLiteral("height")).toInt());
    const int seconds = std::max(1, parser.value(QStringLiteral("seconds")).toInt());
    int held = 0;
    for (const int boards : Counts(parser.value(QStringLiteral("boards")))) {
        const Figures figures = Measure(boards, size, seconds);
        if (figures.frames == 0) {
            std::fprintf(stderr, "%d boards: no frames measured\n", boards);
            return 1;
        }
        const bool meets = figures.median <= MedianGoalMs && figures.p99 <= P99GoalMs;
        std::printf("boards %2d  %dx%d  frames %5zu  frame ms: median %6.2f  p99 %6.2f  %s\n",
                    boards, size.width(), size.height(), figures.frames, figures.median,
                    figures.p99, meets ? "meets the goal" : "misses the goal");
        std::fflush(stdout);
        if (meets) {
            held = std::max(held, boards);
        }
    }
    std::printf("most boards measured within median %.1f ms, p99 %.0f ms: %d\n", MedianGoalMs,
                P99GoalMs, held);
    return 0;
}
