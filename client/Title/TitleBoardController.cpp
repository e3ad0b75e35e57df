/*
 * Drives the decorative boards from a timer: each tick asks the motion for the pose at the clock's
 * time and announces it. Mode messages from the bus start depth moves on that same clock. The
 * timer runs only between Start and OnDisable and while shown, and both conditions meet in
 * UpdateTicking.
 */
#include "Title/TitleBoardController.h"

#include "Common/MessageBus.h"
#include "Match/MatchFactory.h"
#include "Title/TitleModeMessage.h"

namespace Zelbar::Title {

using Match::Board::BoardObject;

TitleBoardController::TitleBoardController(QObject* parent)
    : SceneController(parent),
      _clock([this] { return static_cast<double>(_elapsed.nsecsElapsed()) / 1e9; }) {
    _frames.setInterval(FrameIntervalMs);
    connect(&_frames, &QTimer::timeout, this, &TitleBoardController::Refresh);
}

void TitleBoardController::Start() {
    // The default clock reads this timer, so it has to run before the first Refresh.
    _elapsed.start();
    _started = true;
    _disposables.Add(Common::MessageBus::Default().Subscribe<TitleModeMessage>(
        [this](const TitleModeMessage& message) {
            _motion.ApplyMode(message.Mode, _clock());
            Refresh();
        }));
    Refresh();
    UpdateTicking();
}

void TitleBoardController::OnDisable() {
    _disposables.Dispose();
    _started = false;
    UpdateTicking();
}

void TitleBoardController::Refresh() {
    _pose = _motion.At(_clock());
    Q_EMIT PoseChanged();
}

void TitleBoardController::SetShown(bool shown) {
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    Q_EMIT ShownChanged();
    UpdateTicking();
}

void TitleBoardController::UpdateTicking() {
    if (_started && _shown) {
        Refresh();  // catch up at once after a time off screen
        _frames.start();
    } else {
        _frames.stop();
    }
}

// The board's squares, obstacles, dice and goals come from a match that is made only for this
// layout and dropped at the end. Its type must fit the board, so it is derived from the board:
// Type6x7 gives "6x7", any other type "5x6".
void TitleBoardController::DressBoard(BoardObject* board) {
    if (board == nullptr) {
        return;
    }
    Match::NewMatchOptions options;
    options.boardType = board->BoardType() == BoardObject::Type::Type6x7 ? "6x7" : "5x6";
    const auto match = Match::MatchFactory::NewMatch(options);
    const auto& first = match.GetFirstPlayer();
    board->InitializeSquares();
    board->InitializeObstacles(match.obstacles);
    board->InitializeTokens(match.tokens, first.playerId);
    board->SetGoals(QString::fromStdString(first.playerId),
                    QString::fromStdString(match.GetSecondPlayer().playerId));
}

}  // namespace Zelbar::Title
