// Frame intervals of the match scene at phone size while it plays animated moves.
// Run under Xvfb with software OpenGL:
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic
//       build/client/tests/board_frame_bench [--moves 20] [--board 5x6|6x7]
// (`make bench` runs it so.)
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "BenchStatistics.h"
#include "Common/AnimationQueue.h"
#include "Match/Board/BoardObject.h"
#include "Match/Common/TokenMove/TokenMoveFactory.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

// Pulls the statically linked QML module into the executable. Without this reference the linker
// could drop the plugin, and loading MatchStage.qml would not find the module's types.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchRules;
using Zelbar::Match::Board::BoardObject;
namespace TokenMove = Zelbar::Match::Common::TokenMove;

namespace {
using Zelbar::Tests::Percentile;

// Plays one random legal move in its token's style; false when the match has none left.
bool PlayMove(MatchEntity& match, BoardObject* board, std::mt19937& random,
              std::function<void()> done) {
    const auto moves = MatchRules::LegalMoves(match);
    if (moves.empty()) {
        return false;
    }
    // The distribution includes both ends, so the upper bound is size() - 1; the empty check above
    // keeps that from wrapping round.
    const auto& move =
        moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    auto* token = board->FindTokenObject(move.tokenId);
    const auto& record = *token->Entity();
    auto style = TokenMove::TokenMoveFactory::MakeMoveClass(record.moveType);
    // Built before ApplyMove below: the record still holds the square the token stands on, which
    // MoveTokenToSquare takes as its start. With the move applied first, start and destination
    // would be the same square.
    QAbstractAnimation* sequence =
        move.isGoal
            ? style->MoveTokenToGoal(token, board->FindGoalObject(record.playerId), board->Teleport)
            : style->MoveTokenToSquare(token,
                                       board->FindSquareObject(move.positionX, move.positionZ),
                                       board->FindSquareObject(record.positionX, record.positionZ),
                                       match.TokensMap(), board->Teleport);
    MatchRules::ApplyMove(match, move);
    Zelbar::Common::AnimationQueue::Instance().Enqueue(sequence, std::move(done));
    return true;
}
}  // namespace

// Sets up the view, then leaves the work to the event loop: the poll timer waits for the board, a
// single shot starts measuring, and each finished animation calls `next` until it quits. The
// lambdas capture main's locals by reference, so they must not run after main returns.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("moves"), QStringLiteral("Moves to play."),
                      QStringLiteral("n"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("board"), QStringLiteral("Board type."),
                      QStringLiteral("type"), QStringLiteral("5x6")});
    parser.addHelpOption();
    parser.process(app);
    const int moveCount = parser.value(QStringLiteral("moves")).toInt();
    const auto boardType = parser.value(QStringLiteral("board"));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({{QStringLiteral("boardType"),
                                static_cast<int>(BoardObject::TypeFromDescription(boardType))}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(540, 1170);
    view.setSource(QUrl(QStringLiteral("qrc:/Zelbar/qml/Match/Board/MatchStage.qml")));
    if (view.status() != QQuickView::Ready) {
        for (const auto& error : view.errors()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        }
        return 1;
    }
    view.show();
    auto* root = view.rootObject();

    Zelbar::Match::NewMatchOptions options;
    options.boardType = boardType.toStdString();
    auto match = Zelbar::Match::MatchFactory::NewMatch(options);
    for (auto& [id, token] : match.tokens) {
        token->moveType = token->playerId == "black" ? "Teleport" : "Normal";
    }
    // A fixed seed, so that runs of the same build draw the same random numbers and their figures
    // can be compared.
    std::mt19937 random(12);
    std::vector<double> intervals;
    QElapsedTimer clock;
    bool measuring = false;
    int played = 0;
    // Each interval runs from one swap to the next, in milliseconds: 16,700,000 ns is stored as
    // 16.7. With `view` as the context object the lambda runs in its thread, so `measuring` and
    // `intervals` need no lock.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (measuring && clock.isValid()) {
            intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        clock.restart();
    });

    // Passes itself on as the completion callback, so a move starts when the one before it is
    // done. With --moves 3, the calls at played 0, 1 and 2 each start a move and the fourth call
    // quits. A match without legal moves ends the run early, so the report prints `played`, not
    // the requested number.
    std::function<void()> next = [&] {
        if (played == moveCount ||
            !PlayMove(match, root->property("board").value<BoardObject*>(), random, next)) {
            measuring = false;
            app.quit();
            return;
        }
        ++played;
    };
    QTimer poll;
    QElapsedTimer loading;
    loading.start();
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!root->property("boardReady").toBool()) {
            if (loading.elapsed() > 20000) {
                std::fprintf(stderr, "the board did not load\n");
                app.exit(1);
            }
            return;
        }
        // Stopped first, so that the board is filled once and not again on the next tick.
        poll.stop();
        auto* board = root->property("board").value<BoardObject*>();
        board->InitializeSquares();
        board->InitializeObstacles(match.obstacles);
        board->InitializeTokens(match.tokens, match.GetFirstPlayer().playerId);
        board->SetGoals(QString::fromStdString(match.GetFirstPlayer().playerId),
                        QString::fromStdString(match.GetSecondPlayer().playerId));
        // Let the first frames (shader compilation, texture upload) pass before measuring.
        QTimer::singleShot(1500, &app, [&] {
            measuring = true;
            // The first swap from here on only starts the clock, so the time before it is not
            // counted as a frame.
            clock.invalidate();
            next();
        });
    });
    poll.start(20);
    if (app.exec() != 0) {
        return 1;
    }
    // Also keeps an empty list from Percentile, where size() - 1 would wrap, and from the
    // dereference of max_element's end iterator.
    if (intervals.size() < 2) {
        std::fprintf(stderr, "no frames measured\n");
        return 1;
    }
    std::printf("board %s, %dx%d, moves %d, frames %zu\n", qPrintable(boardType), view.width(),
                view.height(), played, intervals.size());
    // With 200 intervals, p99 takes index 0.99 * 199 + 0.5 = 197.51, cut to 197: the 198th
    // smallest.
    std::printf("frame interval ms: median %.2f  p99 %.2f  max %.2f\n", Percentile(intervals, 0.5),
                Percentile(intervals, 0.99), *std::max_element(intervals.begin(), intervals.end()));
    return 0;
}
