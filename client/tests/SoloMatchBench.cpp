// The real solo match screen, from launch, against a computer opponent: frame intervals while
// both sides play animated moves, the longest frame while the computer thinks, and the time
// from launch to a board that takes a touch. The player's side moves by itself here only.
// Run under Xvfb with software OpenGL:
//   xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl
//       QSG_RENDER_LOOP=basic build/client/tests/solo_match_bench [--opponent MonteCarlo]
// (`make bench` runs it so.)
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "BenchStatistics.h"
#include "Common/UserPreferences.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/MatchRules.h"
#include "Match/Solo/SoloMatchController.h"
#include "UiDriver.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using namespace Zelbar::Match;

namespace {
using Zelbar::Tests::Percentile;

double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Runs the event loop until the condition holds, polling every 2 ms; unlike QTest's waits it
// never sleeps on the GUI thread, which would stretch the frames being measured.
bool WaitFor(const std::function<bool()>& condition, int timeoutMilliseconds) {
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || elapsed.elapsed() > timeoutMilliseconds) {
            loop.quit();
        }
    });
    poll.start(2);
    loop.exec();
    return condition();
}

// Frame intervals of a window kept drawing every frame, as a game loop would, so a frame held
// back by work on the GUI thread shows as a long interval.
class FrameRecorder {
public:
    explicit FrameRecorder(QQuickWindow* window) : _window(window) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            if (!_running) {
                return;
            }
            if (_clock.isValid()) {
                const double interval = Milliseconds(_clock);
                _all.push_back(interval);
                if (_thinking) {
                    _whileThinking.push_back(interval);
                }
            }
            _clock.restart();
            _window->update();
        });
    }
    void Begin() {
        _all.clear();
        _whileThinking.clear();
        Resume();
    }
    // Between matches: the result panel and the next countdown are not play.
    void Pause() { _running = false; }
    void Resume() {
        _clock.invalidate();
        _running = true;
        _window->update();
    }
    void SetThinking(bool thinking) { _thinking = thinking; }
    const std::vector<double>& All() const { return _all; }
    const std::vector<double>& WhileThinking() const { return _whileThinking; }

private:
    QQuickWindow* _window;
    QElapsedTimer _clock;
    bool _running = false;
    bool _thinking = false;
    std::vector<double> _all;
    std::vector<double> _whileThinking;
};

class SoloMatchBench {
public:
    explicit SoloMatchBench(Zelbar::App::ClientApplication& client) : _client(client) {}

    QQuickItem* Root() const { return _client.Scenes()->CurrentRoot(); }

    bool Click(const QString& objectName) {
        auto* item = Root()->findChild<QQuickItem*>(objectName);
        if (item == nullptr || !item->isVisible()) {
            std::fprintf(stderr, "no visible %s\n", qPrintable(objectName));
            return false;
        }
        const auto centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(_client.Window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // The title's solo tab, once start-up has handed over to the title.
    bool OpenSoloTab() {
        const Zelbar::Tests::UiDriver ui(_client.Window());
        if (!WaitFor([&] { return ui.FindShown(QStringLiteral("tab3")) != nullptr; }, 20000) ||
            !ui.Tap(QStringLiteral("tab3"))) {
            return false;
        }
        return WaitFor([&] { return ui.FindShown(QStringLiteral("soloPlayButton")) != nullptr; },
                       5000);
    }

    // From the title, through the practice rules ("First": the player opens), to "Start".
    bool OpenPractice(int difficultySteps) {
        if (!Click(QStringLiteral("soloPlayButton"))) {
            return false;
        }
        auto* panel = Root()->findChild<QQuickItem*>(QStringLiteral("practiceRulesPanel"));
        if (panel == nullptr || !WaitFor([&] { return panel->opacity() > 0.99; }, 3000)) {
            return false;
        }
        for (int i = 0; i < difficultySteps; ++i) {
            Click(QStringLiteral("difficultyNext"));
        }
        return Click(QStringLiteral("firstSecondNext"));
    }

    // "Again" on the result, answering the store-review prompt with "later" when it comes.
    bool Rematch() {
        auto* again = Root()->findChild<QQuickItem*>(QStringLiteral("againButton"));
        if (again == nullptr || !WaitFor([&] { return again->isVisible(); }, 10000)) {
            return false;
        }
        WaitFor([] { return false; }, 400);  // the result panel takes clicks once it is in
        if (!Click(QStringLiteral("againButton"))) {
            return false;
        }
        auto* alert = Root()->findChild<QQuickItem*>(QStringLiteral("alertPanel"));
        if (alert != nullptr && WaitFor([&] { return alert->opacity() > 0.99; }, 800)) {
            if (!Click(QStringLiteral("alertLeft2Button")) ||
                !WaitFor([&] { return !alert->isVisible(); }, 2000) ||
                !Click(QStringLiteral("againButton"))) {
                return false;
            }
        }
        return WaitFor(
            [&] {
                auto* controller = Controller();
                return controller != nullptr && controller->SoloViewModel() != nullptr &&
                       controller->SoloViewModel()->Match().turnCount == 0 &&
                       controller->AcceptsTouch();
            },
            30000);
    }

    Solo::SoloMatchController* Controller() const {
        return Root()->findChild<Solo::SoloMatchController*>(QStringLiteral("SoloMatchController"));
    }

    bool BoardDrawn() const {
        auto* stage = Root()->findChild<QQuickItem*>(QStringLiteral("matchStage"));
        return stage != nullptr && stage->property("boardReady").toBool() &&
               Controller() != nullptr && Controller()->SoloViewModel() != nullptr;
    }

    // The player's move through the controller's own touch handling, so it animates as a
    // touched move does; a random legal move keeps the match going long enough.
    bool PlayPlayerMove(Solo::SoloMatchController& controller, std::mt19937& random) {
        const auto& match = controller.SoloViewModel()->Match();
        const auto moves = MatchRules::LegalMoves(match);
        if (moves.empty()) {
            return false;
        }
        const auto move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        auto* board = controller.BoardObject();
        controller.TouchToken(board->FindTokenObject(move.tokenId));
        if (move.isGoal) {
            controller.TouchGoal(board->FindGoalObject(controller.SoloViewModel()->MyId()));
        } else if (move.positionY > 0) {
            const auto map = match.TokensMap();
            const auto& cell = map[static_cast<std::size_t>(move.positionX)]
                                  [static_cast<std::size_t>(move.positionZ)];
            controller.TouchToken(board->FindTokenObject(cell.back()->id));
        } else {
            controller.TouchSquare(board->FindSquareObject(move.positionX, move.positionZ));
        }
        return true;
    }

    // Plays until `computerMoves` computer moves have landed or the match ends.
    int Play(Solo::SoloMatchController& controller, FrameRecorder& frames, int computerMoves) {
        auto* vm = controller.SoloViewModel();
        std::mt19937 random(7);
        int landed = 0;
        bool answered = false;  // a player move is out, the computer's answer to come
        const auto myTurn = [&] {
            frames.SetThinking(vm->IsComputerThinking());
            return controller.AcceptsTouch() || vm->Match().IsOver();
        };
        while (landed < computerMoves && WaitFor(myTurn, 60000) && !vm->Match().IsOver()) {
            if (answered) {
                ++landed;
                if (landed == computerMoves) {
                    break;
                }
            }
            const int before = vm->Match().turnCount;
            if (!PlayPlayerMove(controller, random) ||
                !WaitFor([&] { return vm->Match().turnCount > before; }, 2000)) {
                break;
            }
            answered = true;
        }
        if (answered && vm->Match().IsOver() && landed < computerMoves) {
            ++landed;  // the computer's last move ended the match
        }
        frames.SetThinking(false);
        return landed;
    }

private:
    Zelbar::App::ClientApplication& _client;
};

int DifficultySteps(const QString& opponent) {
    if (opponent.compare(QStringLiteral("Normal"), Qt::CaseInsensitive) == 0) {
        return 1;
    }
    if (opponent.compare(QStringLiteral("MonteCarlo"), Qt::CaseInsensitive) == 0) {
        return 2;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("opponent"), QStringLiteral("Easy, Normal or MonteCarlo."),
                      QStringLiteral("name"), QStringLiteral("Easy")});
    parser.addOption({QStringLiteral("moves"), QStringLiteral("Computer moves to play."),
                      QStringLiteral("n"), QStringLiteral("20")});
    parser.addHelpOption();
    parser.process(app);
    const auto opponent = parser.value(QStringLiteral("opponent"));
    const int computerMoves = parser.value(QStringLiteral("moves")).toInt();

    Zelbar::Tests::BackendProcess backend;
    if (!backend.Start()) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    QTemporaryDir profile;
    QStandardPaths::setTestModeEnabled(true);
    // A returning player: the first launch would open the tutorial instead of the title.
    QSettings(profile.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
        .setValue(Zelbar::Common::UserPreferences::IsFirstOpenApp, 0);

    // Launch: the application object, its window and the title, then the practice match.
    QElapsedTimer launch;
    launch.start();
    Zelbar::App::ClientApplication::ConfigureIdentity();
    Zelbar::App::ClientApplication client({backend.Url(), profile.path()});
    if (!client.Start()) {
        std::fprintf(stderr, "the client did not start\n");
        return 1;
    }
    client.Window()->resize(540, 1170);
    FrameRecorder frames(client.Window());
    SoloMatchBench bench(client);
    double titleShown = 0;
    int swapped = 0;
    QObject::connect(
        client.Window(), &QQuickWindow::frameSwapped, &app,
        [&] {
            if (titleShown == 0) {
                titleShown = Milliseconds(launch);
            }
            ++swapped;
        },
        Qt::DirectConnection);
    if (!WaitFor([&] { return titleShown > 0; }, 10000)) {
        std::fprintf(stderr, "the window never drew\n");
        return 1;
    }
    if (!bench.OpenSoloTab()) {
        std::fprintf(stderr, "the title's solo tab did not open\n");
        return 1;
    }
    const double signedIn = Milliseconds(launch);
    if (!bench.OpenPractice(DifficultySteps(opponent))) {
        std::fprintf(stderr, "the practice match did not open\n");
        return 1;
    }
    const double startClicked = Milliseconds(launch);
    bench.Click(QStringLiteral("practiceStart"));
    if (!WaitFor([&] { return bench.BoardDrawn(); }, 20000)) {
        std::fprintf(stderr, "the board did not load\n");
        return 1;
    }
    const int framesBefore = swapped;
    client.Window()->update();
    WaitFor([&] { return swapped > framesBefore; }, 5000);
    const double boardDrawn = Milliseconds(launch);
    auto* controller = bench.Controller();
    if (!WaitFor([&] { return controller->AcceptsTouch(); }, 30000)) {
        std::fprintf(stderr, "the board never took a touch\n");
        return 1;
    }
    const double interactive = Milliseconds(launch);
    std::printf(
        "launch ms: first frame %.0f  signed in %.0f  start clicked %.0f  board drawn %.0f  "
        "board takes a touch %.0f\n",
        titleShown, signedIn, startClicked, boardDrawn, interactive);
    // The menus' clicks and the match's own match-found panel and countdown left out.
    std::printf("launch to a drawn board, less menus and countdown: %.0f ms\n",
                titleShown + (boardDrawn - startClicked));

    frames.Begin();
    int played = 0;
    for (;;) {
        played += bench.Play(*controller, frames, computerMoves - played);
        if (played >= computerMoves || !controller->SoloViewModel()->Match().IsOver()) {
            break;
        }
        frames.Pause();
        if (!bench.Rematch()) {
            std::fprintf(stderr, "no rematch\n");
            break;
        }
        controller = bench.Controller();
        frames.Resume();
    }
    const auto& all = frames.All();
    if (all.size() < 2) {
        std::fprintf(stderr, "no frames measured\n");
        return 1;
    }
    std::printf("opponent %s, %dx%d, computer moves %d, frames %zu\n", qPrintable(opponent),
                client.Window()->width(), client.Window()->height(), played, all.size());
    std::printf("frame interval ms: median %.2f  p99 %.2f  max %.2f\n", Percentile(all, 0.5),
                Percentile(all, 0.99), *std::max_element(all.begin(), all.end()));
    const auto& thinking = frames.WhileThinking();
    if (!thinking.empty()) {
        std::printf("while the computer thinks: frames %zu  median %.2f  max %.2f\n",
                    thinking.size(), Percentile(thinking, 0.5),
                    *std::max_element(thinking.begin(), thinking.end()));
    }
    return played > 0 ? 0 : 1;
}
