/*
 * Declares the training screen's command line options and turns the parsed values into settings.
 * Both halves build option names through Key, so a name has to be changed in both. Each numeric
 * value is converted and range-checked on its own: a bad one keeps its default, reports through
 * one shared error text, and the remaining options are still read.
 */
#include "Learning/LearningSettings.h"

#include <QCommandLineParser>
#include <QDir>

namespace Zelbar::Learning {

namespace {
// "boards" becomes "training-boards", typed as --training-boards. The error texts below spell the
// full names out and do not follow a change of the prefix.
QString Key(const char* name) {
    return QStringLiteral("training-") + QLatin1String(name);
}
}  // namespace

void LearningSettings::AddOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("training"),
         QStringLiteral("Open the training screen: agents playing each other live, and the "
                        "plots of a training run.")},
        {Key("boards"), QStringLiteral("Boards on the training screen (1-64, default 2)."),
         QStringLiteral("N")},
        {Key("model"),
         QStringLiteral("Policy model the agents play (default: the shipped one). A newer "
                        "export of the file is taken at the next episode."),
         QStringLiteral("FILE")},
        {Key("log"), QStringLiteral("A trainer's log.csv to plot, followed as it grows."),
         QStringLiteral("FILE")},
        {Key("run"),
         QStringLiteral("A trainer's run folder: its model.zmlp and log.csv (unless given)."),
         QStringLiteral("DIR")},
        {Key("decision-ms"), QStringLiteral("Milliseconds between decision rounds (default 20)."),
         QStringLiteral("N")},
        {Key("speed"),
         QStringLiteral("Speed of the delayed steps of a move (default 1: 0.25 s and 0.5 s)."),
         QStringLiteral("X")},
        {Key("greedy"), QStringLiteral("Play the most probable action instead of sampling.")},
        {Key("seed"), QStringLiteral("Seed of the sampling (default: random)."),
         QStringLiteral("N")},
    });
}

LearningSettings LearningSettings::FromParser(const QCommandLineParser& parser, QString* error) {
    LearningSettings settings;
    settings.enabled = parser.isSet(QStringLiteral("training"));
    // Only the first problem is kept: once error holds text, later ones are dropped. The caller
    // must therefore pass an empty string, or null to ignore problems.
    const auto fail = [error](const QString& text) {
        if (error != nullptr && error->isEmpty()) {
            *error = text;
        }
    };
    bool ok = true;
    if (parser.isSet(Key("boards"))) {
        const int boards = parser.value(Key("boards")).toInt(&ok);
        // ok is tested first because a failed conversion yields 0. With 65 the conversion succeeds
        // but the range fails, so boards stays 2 and the error names the limit 64.
        if (ok && boards >= 1 && boards <= MaxBoards) {
            settings.boards = boards;
        } else {
            fail(QStringLiteral("--training-boards takes a number from 1 to %1").arg(MaxBoards));
        }
    }
    // Must come before the model and log options, which overwrite the paths set here. A run folder
    // "runs/a" with a separate log file gives runs/a/model.zmlp and that log. The paths are only
    // composed, not checked for existence.
    if (parser.isSet(Key("run"))) {
        const QDir run(parser.value(Key("run")));
        settings.modelPath = run.filePath(QStringLiteral("model.zmlp"));
        settings.logPath = run.filePath(QStringLiteral("log.csv"));
    }
    if (parser.isSet(Key("model"))) {
        settings.modelPath = parser.value(Key("model"));
    }
    if (parser.isSet(Key("log"))) {
        settings.logPath = parser.value(Key("log"));
    }
    if (parser.isSet(Key("decision-ms"))) {
        const int interval = parser.value(Key("decision-ms")).toInt(&ok);
        if (ok && interval >= 1 && interval <= 10000) {
            settings.decisionIntervalMs = interval;
        } else {
            fail(QStringLiteral("--training-decision-ms takes a number from 1 to 10000"));
        }
    }
    if (parser.isSet(Key("speed"))) {
        const double speed = parser.value(Key("speed")).toDouble(&ok);
        if (ok && speed >= 0.01 && speed <= 1000) {
            settings.speed = speed;
        } else {
            fail(QStringLiteral("--training-speed takes a number from 0.01 to 1000"));
        }
    }
    settings.greedy = parser.isSet(Key("greedy"));
    if (parser.isSet(Key("seed"))) {
        const auto seed = parser.value(Key("seed")).toULongLong(&ok);
        // Without a valid number the optional stays empty, which is distinct from a seed of 0.
        if (ok) {
            settings.seed = seed;
        } else {
            fail(QStringLiteral("--training-seed takes a whole number"));
        }
    }
    return settings;
}

}  // namespace Zelbar::Learning
