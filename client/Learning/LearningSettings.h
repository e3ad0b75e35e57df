#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QCommandLineParser;

namespace Zelbar::Learning {

// How the training screen runs, from the client's command line (`--training` and the
// `--training-…` options; docs/client.md lists them).
struct LearningSettings {
    static constexpr int MaxBoards = 64;

    bool enabled = false;         // --training: open the training screen instead of the title
    int boards = 2;               // --training-boards N, 1 … MaxBoards
    QString modelPath;            // --training-model FILE; empty: the model shipped with the client
    QString logPath;              // --training-log FILE: a trainer's log.csv to plot
    int decisionIntervalMs = 20;  // --training-decision-ms N: the fixed update rate
    double speed = 1.0;           // --training-speed X: the delayed steps take 1/X of their time
    // --training-greedy: the most probable action; otherwise sampled (--training-seed N)
    bool greedy = false;
    std::optional<std::uint64_t> seed;

    static void AddOptions(QCommandLineParser& parser);
    // Fills what the parser holds; a bad value leaves the default and is named in error.
    static LearningSettings FromParser(const QCommandLineParser& parser, QString* error);
};

}  // namespace Zelbar::Learning
