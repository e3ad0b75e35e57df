// The training screen in the real window under Xvfb: boards playing whole episodes, the plots
// of a trainer's log, a model file replaced while it plays, and model files it cannot read.
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <random>

#include "Learning/LearningApplication.h"
#include "Learning/LearningBoard.h"
#include "Learning/LearningController.h"
#include "Learning/LearningViewModel.h"
#include "Learning/MlpModelFile.h"
#include "Learning/TrainingLogModel.h"
#include "UiDriver.h"

// Drives a real training screen through its controller and checks what its boards, plots and error
// panel show. Most tests take FastSettings, change the fields they need, open a
// LearningApplication and wait with QTRY macros, whose event loop is what lets the boards play.
// EpisodeRecorder builds its own account of the episodes from a board's signals, and the tests
// hold it against the controller's counts and model versions. Model and log files live in
// temporary folders so that they can be replaced while the screen runs. Episode totals are read
// after Settle, because running boards would move on between two reads.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

namespace Zelbar::Tests {

using Learning::LearningApplication;
using Learning::LearningBoard;
using Learning::LearningController;
using Learning::LearningSettings;
using Learning::TrainingStatistics;

namespace {

// What a board showed of one episode, told apart from the screen's own bookkeeping.
struct EpisodeSeen {
    QString firstMover;
    // Overwritten at each move together with endedInGoal, so once the episode is over both
    // describe its final move.
    QString lastMover;
    bool endedInGoal = false;
    int moves = 0;
    // The version at the redraw that opened the episode; the versions at the moves are kept apart
    // so that a switch in mid-episode shows up.
    int modelVersion = 0;
    std::vector<int> modelVersionAtMoves;
};

// Follows one board's signals into a list of episodes.
struct EpisodeRecorder {
    // Grows by one at each redraw of the board.
    std::vector<EpisodeSeen> episodes;  // the last one is under way

    // The lambdas hold this recorder's address, so it must not move while connected; the tests
    // size their vectors up front for that reason. The board is also the context object, so the
    // connections end with it.
    void Attach(LearningBoard* board) {
        QObject::connect(board, &LearningBoard::Redrawn, board, [this, board](const QString&) {
            episodes.push_back({});
            episodes.back().modelVersion = board->ModelVersion();
        });
        // Writes to the newest entry, so a Redrawn signal must have come before the first move
        // that is recorded.
        QObject::connect(board, &LearningBoard::TokenMoved, board,
                         [this, board](const QString&, const QString& playerId, bool onGoal) {
                             auto& episode = episodes.back();
                             // The old count is what gets compared, so just the first move of an
                             // episode sets firstMover.
                             if (episode.moves++ == 0) {
                                 episode.firstMover = playerId;
                             }
                             episode.lastMover = playerId;
                             episode.endedInGoal = onGoal;
                             episode.modelVersionAtMoves.push_back(board->ModelVersion());
                         });
    }
    // The last entry is still being played and does not count: 4 entries mean 3 finished episodes.
    // The size is cast to a signed int first, so an empty list gives 0 instead of wrapping around.
    int Finished() const { return std::max(0, static_cast<int>(episodes.size()) - 1); }
};

// Common starting point for the tests that open a screen. Model and log paths stay at their
// defaults, and a test that needs its own files sets them afterwards.
LearningSettings FastSettings() {
    LearningSettings settings;
    settings.enabled = true;
    settings.boards = 2;
    settings.decisionIntervalMs = 5;
    settings.speed = 25;  // the delayed steps in 10 and 20 ms
    settings.seed = 11;
    return settings;
}

// Gives an empty array when the model cannot be opened. The tests cut this array short to make
// damaged files.
QByteArray ShippedModelBytes() {
    QFile file(Learning::LearningModelSource::ShippedModel);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so the path holds exactly these bytes afterwards, even if the
// old file was longer. A short write counts as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small game policy with random weights: a different file, as a new export would be.
void WriteRandomModel(const QString& path) {
    // A fixed seed, so repeated runs on one standard library write the same weights.
    std::mt19937 random(5);
    std::normal_distribution<float> weight(0.0F, 0.1F);
    std::vector<Learning::MlpLayer> layers(2);
    // Rows are outputs and columns are inputs: 990 values go in and 16 come out, which must match
    // the 16 columns of the next layer. The screen has to accept this file as a game policy, so
    // the outer sizes 990 and 188 cannot be chosen freely.
    layers[0].Weights = Eigen::MatrixXf::NullaryExpr(16, 990, [&] { return weight(random); });
    layers[0].Biases = Eigen::VectorXf::Zero(16);
    layers[0].activation = Learning::Activation::Relu;
    layers[1].Weights = Eigen::MatrixXf::NullaryExpr(188, 16, [&] { return weight(random); });
    layers[1].Biases = Eigen::VectorXf::Zero(188);
    Learning::MlpModelFile::WriteFile(path.toStdString(), layers);
}

// A failed QVERIFY in here marks the test as failed but returns from this helper alone, so the
// calling test carries on.
void SaveScreenshot(QQuickWindow* window, const QString& name) {
    // The wait runs the event loop, so boards that are not paused keep playing during it.
    QTest::qWait(150);  // a frame of the latest state
    QVERIFY(window->grabWindow().save(ArtifactPath(name)));
}

}  // namespace

class LearningScreenTest : public QObject {
    Q_OBJECT

private:
    // Gives nullptr when the screen does not start, which the callers turn into a failure with
    // QVERIFY. The window is resized after Start.
    std::unique_ptr<LearningApplication> Open(const LearningSettings& settings,
                                              QSize size = {1280, 800}) {
        auto screen = std::make_unique<LearningApplication>(settings);
        if (!screen->Start()) {
            return nullptr;
        }
        screen->Window()->resize(size);
        return screen;
    }

    // The screen's boards once all of them are set up and playing (or waiting for a model).
    static QList<LearningBoard*> Boards(const LearningApplication& screen, int count) {
        const auto* controller = screen.Controller();
        // On a timeout the list still has count entries, all null, so a caller can index it and
        // fail on a null check instead of reading past the end.
        if (!QTest::qWaitFor([&] { return static_cast<int>(controller->Boards().size()) == count; },
                             20000)) {
            return QList<LearningBoard*>(count, nullptr);
        }
        const auto boards = controller->Boards();
        return QList<LearningBoard*>(boards.begin(), boards.end());
    }

    // Stops asking for decisions and lets the moves under way and their restarts finish.
    static void Settle(LearningController* controller) {
        // The order matters: pausing first means that no new decision is asked for while the 300
        // ms pass. That is ample for steps which FastSettings shortens to 10 and 20 ms.
        controller->SetPaused(true);
        QTest::qWait(300);
    }

private Q_SLOTS:
    void boardsPlayWholeEpisodesAndTheStatisticsMatchTheirOutcomes() {
        auto screen = Open(FastSettings());
        QVERIFY(screen);
        auto* controller = screen->Controller();
        const auto boards = Boards(*screen, 2);
        QVERIFY(boards[0] && boards[1]);
        std::vector<EpisodeRecorder> recorders(2);
        for (int i = 0; i < 2; ++i) {
            recorders[static_cast<std::size_t>(i)].Attach(boards[i]);
        }
        // Six turns on both boards give the screenshot games in progress rather than the opening
        // position.
        QTRY_VERIFY_WITH_TIMEOUT(boards[0]->Turn() >= 6 && boards[1]->Turn() >= 6, 30000);
        SaveScreenshot(screen->Window(), QStringLiteral("learning-boards-1280x800.png"));
        // Three finished episodes per board cover both starting agents, since the start
        // alternates.
        QTRY_VERIFY_WITH_TIMEOUT(recorders[0].Finished() >= 3 && recorders[1].Finished() >= 3,
                                 240000);
        // Episodes may still finish during this wait. The recorders and the controller are both
        // read after it, so they cover the same ones.
        Settle(controller);

        std::map<std::string, double> sums;
        long long games = 0;
        int finished = 0;
        for (std::size_t b = 0; b < 2; ++b) {
            const auto& episodes = recorders[b].episodes;
            // Leaves out the last entry, which is under way. Writing e + 1 on the left avoids
            // subtracting from an unsigned size that could be 0.
            for (std::size_t e = 0; e + 1 < episodes.size(); ++e) {
                const auto& episode = episodes[e];
                // Counted before the turn limit is looked at, because the controller's episode
                // total includes games without a winner.
                ++finished;
                // agent1 begins the first episode of a board, agent2 the second, and so on.
                QCOMPARE(episode.firstMover,
                         e % 2 == 0 ? boards[0]->Agent1Id() : boards[0]->Agent2Id());
                if (episode.moves > Learning::LearningViewModel::MaxTurn) {
                    continue;  // the turn limit: no winner, nothing recorded
                }
                // A goal entry, a perfect game, or an opponent left without a move: the last
                // mover won; all but the goal entry count as perfect.
                const bool firstWon = episode.lastMover == episode.firstMover;
                const bool perfect = !episode.endedInGoal;
                ++games;
                // Zeros are added on purpose: they create the key, so all four statistics are
                // compared below even if one outcome did not occur. A first mover who wins by
                // entering a goal adds 1 to WinnerFirst and 0 to the other three.
                sums[TrainingStatistics::WinnerFirst] += firstWon ? 1 : 0;
                sums[TrainingStatistics::WinnerSecond] += firstWon ? 0 : 1;
                sums[TrainingStatistics::PerfectFirst] += firstWon && perfect ? 1 : 0;
                sums[TrainingStatistics::PerfectSecond] += !firstWon && perfect ? 1 : 0;
            }
        }
        QCOMPARE(controller->Episodes(), finished);
        const auto& statistics = controller->Statistics();
        for (const auto& [key, sum] : sums) {
            // Each statistic must have one entry per decided game, zeros included. With 6 games of
            // which the first mover won 4, the count is 6 and the mean 4 / 6. Without a decided
            // game the map is empty, so nothing is divided by 0.
            QCOMPARE(statistics.Count(key), games);
            QCOMPARE(statistics.Mean(key), sum / static_cast<double>(games));
        }
        // A portrait window, with play resumed so that the picture shows live boards in the other
        // layout.
        screen->Window()->resize(700, 1000);
        controller->SetPaused(false);
        QTest::qWait(400);
        SaveScreenshot(screen->Window(), QStringLiteral("learning-boards-700x1000.png"));
    }

    void theBoardsRedrawTheStartAtEveryRestart() {
        auto settings = FastSettings();
        // One board, because the pause below acts on the whole controller.
        settings.boards = 1;
        auto screen = Open(settings);
        QVERIFY(screen);
        auto* board = Boards(*screen, 1)[0];
        QVERIFY(board);
        // Held at the start of the second episode, before its first decision.
        int redraws = 0;
        auto* controller = screen->Controller();
        connect(board, &LearningBoard::Redrawn, this, [&redraws, controller](const QString&) {
            // Pausing inside the signal handler stops play at the redraw itself. The QTRY below
            // polls, and with decisions 5 ms apart the board could have moved before it noticed.
            if (++redraws == 2) {
                controller->SetPaused(true);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(redraws == 2, 120000);
        // The signal can come while the board is still drawing, so positions are read after that
        // has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!board->IsDrawing(), 5000);
        QCOMPARE(board->Turn(), 0);
        const auto& tokens = board->Board()->TokenObjects();
        QCOMPARE(static_cast<int>(tokens.size()), 10);
        for (const auto& [id, token] : tokens) {
            const auto& entity = *token->Entity();
            // Agent1 keeps row 0 and agent2 row 5 even though agent2 begins the second episode:
            // the starting turn alternates, the home rows do not.
            QCOMPARE(entity.positionZ, entity.playerId == board->Agent1Id().toStdString() ? 0 : 5);
            // The goal mark, the selection and the raised height are what a finished game could
            // leave behind on a token.
            QVERIFY(!entity.isOnGoal);
            QVERIFY(!token->IsSelected());
            QCOMPARE(token->Position().y(), Match::Board::BoardObject::LevelHeight(0));
        }
    }

    void aNewerModelFileIsTakenAtTheNextEpisodeOnly() {
        QTemporaryDir folder;
        const QString model = folder.filePath(QStringLiteral("model.zmlp"));
        // Play starts from a copy of the shipped model, so the test can overwrite the file under
        // the running screen.
        QVERIFY(WriteBytes(model, ShippedModelBytes()));
        auto settings = FastSettings();
        settings.modelPath = model;
        auto screen = Open(settings);
        QVERIFY(screen);
        auto* controller = screen->Controller();
        QCOMPARE(controller->ModelVersion(), 1);
        const auto boards = Boards(*screen, 2);
        std::vector<EpisodeRecorder> recorders(2);
        for (int i = 0; i < 2; ++i) {
            recorders[static_cast<std::size_t>(i)].Attach(boards[i]);
        }
        // Both boards must be in the middle of an episode when the file changes, or the rule about
        // keeping the model would not be put to work.
        QTRY_VERIFY_WITH_TIMEOUT(boards[0]->Turn() >= 4 && boards[1]->Turn() >= 4, 30000);
        // A damaged export first: named once, and the model read before plays on.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("is not a game policy: .*; still "
                                                               "playing model 1$")));
        QVERIFY(WriteBytes(model, ShippedModelBytes().left(4000)));
        // Episodes begun so far. A model is taken at the start of an episode, so waiting for one
        // more on both boards gives the damaged file its chance to be picked up.
        const std::size_t damagedAt[] = {recorders[0].episodes.size(),
                                         recorders[1].episodes.size()};
        QTRY_VERIFY_WITH_TIMEOUT(recorders[0].episodes.size() > damagedAt[0] &&
                                     recorders[1].episodes.size() > damagedAt[1],
                                 240000);
        QCOMPARE(controller->ModelVersion(), 1);
        QVERIFY(controller->IsPlaying());
        QVERIFY(controller->ModelError().contains(QStringLiteral("is not a game policy")));
        // Again in mid-episode, this time for the valid replacement.
        QTRY_VERIFY_WITH_TIMEOUT(boards[0]->Turn() >= 2 && boards[1]->Turn() >= 2, 30000);
        // The event loop does not run between this line and the write, so no episode can begin in
        // between and the counts mark the exact point of the change.
        const std::size_t before[] = {recorders[0].episodes.size(), recorders[1].episodes.size()};
        WriteRandomModel(model);
        // Two more episodes must begin on each board, so at least one has been played to its end
        // with the new model.
        QTRY_VERIFY_WITH_TIMEOUT(recorders[0].episodes.size() > before[0] + 1 &&
                                     recorders[1].episodes.size() > before[1] + 1,
                                 240000);
        Settle(controller);
        // It is 2 and not 3: the damaged file did not use up a version number.
        QCOMPARE(controller->ModelVersion(), 2);
        QVERIFY(controller->ModelError().isEmpty());
        for (std::size_t b = 0; b < 2; ++b) {
            const auto& episodes = recorders[b].episodes;
            for (std::size_t e = 0; e < episodes.size(); ++e) {
                // The episode under way when the file changed kept its model to its end.
                const int expected = e < before[b] ? 1 : 2;
                QCOMPARE(episodes[e].modelVersion, expected);
                for (const int version : episodes[e].modelVersionAtMoves) {
                    QCOMPARE(version, expected);
                }
            }
        }
    }

    void plotsFillFromATrainingLogAndGrowWithIt() {
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("log.csv"));
        const QByteArray header =
            "iteration,steps,episodes,steps_per_s,winner_first,winner_second,perfect_first,"
            "perfect_second,mean_reward,policy_loss,value_loss,entropy,approx_kl,easy_score,"
            "elapsed_s,mean_episode_length\n";
        QByteArray rows;
        // The first row comes out as
        // 1,40000,700,15000,0.55,0.45,0.01,0.02,0.1,-0.01,0.1,2.7,0.001,,1,57. The index is pasted
        // behind "0." and "0.0", which works as intended for one digit.
        for (int i = 1; i <= 6; ++i) {
            rows += QStringLiteral(
                        "%1,%2,%3,15000,%4,%5,0.0%1,0.02,0.1,-0.0%1,0.%1,%6,0.001,%7,"
                        "%1,%8\n")
                        .arg(i)
                        .arg(i * 40000)
                        .arg(i * 700)
                        .arg(0.5 + i * 0.05)
                        .arg(0.5 - i * 0.05)
                        .arg(3.0 - i * 0.3)
                        .arg(i % 2 == 0 ? QStringLiteral("0.%1").arg(i + 2) : QString())
                        .arg(60 - i * 3)
                        .toUtf8();
        }
        QVERIFY(WriteBytes(log, header + rows));
        auto settings = FastSettings();
        settings.logPath = log;
        auto screen = Open(settings);
        QVERIFY(screen);
        const UiDriver ui(screen->Window());
        // Gives -1 when the plot is not found, so a missing item cannot pass for an empty plot.
        const auto points = [&](const char* plot) {
            auto* item = ui.Find(QString::fromLatin1(plot));
            return item ? item->property("pointCount").toInt() : -1;
        };
        // Each iteration adds one point to each of four curves, so 6 rows give 24 points. The
        // losses plot has two curves and gives 12.
        QTRY_COMPARE_WITH_TIMEOUT(points("plotStatistics"), 6 * 4, 10000);
        QCOMPARE(points("plotEpisodeLength"), 6);
        QCOMPARE(points("plotLosses"), 6 * 2);
        QCOMPARE(points("plotEntropy"), 6);
        QCOMPARE(points("plotEasy"), 3);  // evaluated on every other iteration only
        SaveScreenshot(screen->Window(), QStringLiteral("learning-plots-1280x800.png"));

        // A line the trainer is still writing is not read until it is whole.
        QFile file(log);
        // The half line ends after easy_score, with elapsed_s and mean_episode_length still to
        // come.
        QVERIFY(file.open(QIODevice::Append));
        file.write("7,280000,4900,15000,0.9,0.1,0,0,0.2,-0.01,0.1,1.1,0.001,0.95,");
        // Without the flush the bytes could sit in QFile's buffer, and the refresh would find
        // nothing new to leave out.
        file.flush();
        screen->Log()->refresh();
        QCOMPARE(points("plotStatistics"), 6 * 4);
        // Completes iteration 7 and adds iteration 8, whose easy_score is blank. That makes 8 rows
        // but just one more point in the easy plot.
        file.write("7,45\n8,320000,5600,15000,0.92,0.08,0,0,0.2,-0.01,0.1,1.0,0.001,,8,44\n");
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(points("plotStatistics"), 8 * 4, 10000);
        QCOMPARE(points("plotEasy"), 4);
        // Rows count from 0, so row 6 is iteration 7. Its value was written before the break in
        // the line and must have survived it.
        QCOMPARE(screen->Log()->value(6, QStringLiteral("easy_score")), 0.95);

        // A new run in the same folder starts the plots again.
        QVERIFY(WriteBytes(log, header + rows.left(rows.indexOf('\n') + 1)));
        // The file is now shorter than what was already read. One row is left, so the plot must
        // drop to 4 points instead of keeping the old 32.
        QTRY_COMPARE_WITH_TIMEOUT(points("plotStatistics"), 4, 10000);
    }

    void aModelFileThatCannotBeReadIsShownAndNothingPlays_data() {
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("does not exist");
        QTest::newRow("not a model") << QByteArray("not a model at all, only text\n")
                                     << QStringLiteral("is not a game policy");
        QTest::newRow("cut short")
            << ShippedModelBytes().left(5000) << QStringLiteral("is not a game policy");
    }

    void aModelFileThatCannotBeReadIsShownAndNothingPlays() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        const QString model = folder.filePath(QStringLiteral("model.zmlp"));
        // An empty array leaves the path without a file, which is the "missing" case.
        if (!contents.isEmpty()) {
            QVERIFY(WriteBytes(model, contents));
        }
        auto settings = FastSettings();
        settings.modelPath = model;
        // Registered before Open because the message comes while the screen starts. The path is
        // escaped since characters such as the dot have a meaning in a pattern. Qt Test fails the
        // case if the message does not come.
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression(QStringLiteral("^Training screen: The model file ") +
                                              QRegularExpression::escape(model) + ".*" + cause));
        auto screen = Open(settings);
        // An unreadable model is no reason for Start to fail: the window opens and shows the
        // error.
        QVERIFY(screen);
        auto* controller = screen->Controller();
        QVERIFY(!controller->IsPlaying());
        const UiDriver ui(screen->Window());
        QTRY_VERIFY_WITH_TIMEOUT(UiDriver::IsShown(ui.Find(QStringLiteral("modelError"))), 5000);
        const QString shown =
            ui.Find(QStringLiteral("modelErrorText"))->property("text").toString();
        QVERIFY2(shown.contains(model) && shown.contains(cause), qPrintable(shown));
        // Time for about 60 decisions at 5 ms each, so boards that did play would have left
        // episode 0.
        QTest::qWait(300);
        for (auto* board : Boards(*screen, 2)) {
            QCOMPARE(board->Episode(), 0);
        }
        // Just the missing file goes on to the recovery below; the other two rows end here.
        if (contents.isEmpty()) {
            SaveScreenshot(screen->Window(), QStringLiteral("learning-missing-model.png"));
            // The trainer's first export arrives: the boards begin.
            QVERIFY(WriteBytes(model, ShippedModelBytes()));
            // The screen must notice the new file by itself: nothing is restarted or refreshed
            // from here.
            QTRY_VERIFY_WITH_TIMEOUT(controller->IsPlaying(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(Boards(*screen, 2)[0]->Turn() > 0, 30000);
            QVERIFY(!UiDriver::IsShown(ui.Find(QStringLiteral("modelError"))));
        }
    }

    void theOptionsSetTheScreen_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("boards");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("valid");
        QTest::newRow("defaults") << QStringList{"--training"} << 2 << QString() << QString()
                                  << true;
        // A run folder supplies both paths, with fixed file names inside it.
        QTest::newRow("a run folder")
            << QStringList{"--training", "--training-run", "/runs/a", "--training-boards", "6"} << 6
            << "/runs/a/model.zmlp"
            << "/runs/a/log.csv" << true;
        // An explicit model replaces the folder's model path, while the log still comes from the
        // folder.
        QTest::newRow("a model beside a run")
            << QStringList{"--training-run", "/runs/a", "--training-model", "/m.zmlp"} << 2
            << "/m.zmlp"
            << "/runs/a/log.csv" << true;
        // Rejected values leave the defaults in place, so the expected board count is 2 and not 0.
        QTest::newRow("no boards")
            << QStringList{"--training-boards", "0"} << 2 << QString() << QString() << false;
        QTest::newRow("not a speed")
            << QStringList{"--training-speed", "fast"} << 2 << QString() << QString() << false;
    }

    void theOptionsSetTheScreen() {
        QFETCH(QStringList, arguments);
        QFETCH(int, boards);
        QFETCH(QString, model);
        QFETCH(QString, log);
        QFETCH(bool, valid);
        QCommandLineParser parser;
        LearningSettings::AddOptions(parser);
        // The first argument stands for the program name and is skipped by the parser. Text such
        // as "fast" passes this step, because the parser does not check values; FromParser reports
        // it through error.
        QVERIFY(parser.parse(QStringList{QStringLiteral("zelbar")} + arguments));
        QString error;
        const auto settings = LearningSettings::FromParser(parser, &error);
        QCOMPARE(error.isEmpty(), valid);
        QCOMPARE(settings.boards, boards);
        QCOMPARE(settings.modelPath, model);
        QCOMPARE(settings.logPath, log);
    }
};

}  // namespace Zelbar::Tests

QTEST_MAIN(Zelbar::Tests::LearningScreenTest)
#include "LearningScreen_test.moc"
