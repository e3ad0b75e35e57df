// Cold starts of the game window to its interactive title against a local backend: a new
// process and a new profile each time; prints the median time of each start-up step.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BackendProcess.h"

namespace {
// Takes the list by value, so sorting leaves the caller's order alone. For an even count it picks
// the upper of the two middle values: 10, 20, 30, 40 gives 30. An empty list gives -1, which marks
// a step without figures.
qint64 Median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const auto arguments = app.arguments();
    // Without the option there are 5 runs. A missing or unreadable number reads as 0, which starts
    // no game and prints -1 as the medians.
    const int runs =
        arguments.contains("--runs") ? arguments.value(arguments.indexOf("--runs") + 1).toInt() : 5;
    const auto client = QCoreApplication::applicationDirPath() + QStringLiteral("/../zelbar");
    Zelbar::Tests::BackendProcess backend;
    if (!backend.Start()) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    // Depends on the wording of the game's own log lines: the first capture is the step's name,
    // the second its milliseconds.
    static const QRegularExpression step(QStringLiteral("Start-up: (\\w+) after (\\d+) ms"));
    QMap<QString, QList<qint64>> steps;
    QList<qint64> totals;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir profile;
        QFile preferences(profile.filePath(QStringLiteral("preferences.ini")));
        preferences.open(QIODevice::WriteOnly);
        // Marks the profile as already opened once, so the game stays on the title instead of
        // going to the tutorial. Closing the file writes it out before the game starts.
        preferences.write("[General]\nIsFirstOpenApp=0\n");
        preferences.close();
        QProcess game;
        // The step lines are found whether the game logs to standard output or standard error.
        game.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        // Started before the process, so the total includes launching it, unlike the step times
        // the game reports.
        clock.start();
        game.start(client, {QStringLiteral("--backend"), backend.Url().toString(),
                            QStringLiteral("--profile"), profile.path()});
        bool done = false;
        QByteArray pending;
        // The 30 seconds apply to each wait for output, not to the whole run. The wait also ends
        // when the process exits.
        while (!done && game.waitForReadyRead(30000)) {
            pending += game.readAll();
            qsizetype end;
            // Output arrives in arbitrary pieces, so an unfinished line stays in the buffer until
            // its newline comes.
            while ((end = pending.indexOf('\n')) >= 0) {
                const auto line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                const auto match = step.match(line);
                if (match.hasMatch()) {
                    steps[match.captured(1)].append(match.captured(2).toLongLong());
                    if (match.captured(1) == u"Done") {
                        totals.append(clock.elapsed());
                        done = true;
                    }
                }
            }
        }
        game.kill();
        // Waits for the process to end before its temporary profile is removed at the end of the
        // pass.
        game.waitForFinished(5000);
        if (!done) {
            std::fprintf(stderr, "run %d did not reach the title\n", run + 1);
            return 1;
        }
    }
    std::printf(
        "cold start to the interactive title, median of %d: %lld ms (process start "
        "included)\n",
        runs, static_cast<long long>(Median(totals)));
    // Lists the steps in a fixed order, as the map would sort them by name. A step that was never
    // logged shows -1.
    for (const auto& name :
         {"LoadingFont", "PreparingBackend", "CheckingMaintenance", "CheckingVersion", "SigningIn",
          "GatheringTitleData", "AskingPermission", "Done"}) {
        std::printf("  %-20s at %4lld ms after the start screen began\n", name,
                    static_cast<long long>(Median(steps.value(QString::fromLatin1(name)))));
    }
    return 0;
}
