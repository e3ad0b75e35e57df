/*
 * Runs a match the player takes part in, from the players' introduction through the countdown to
 * the result. View model signals arrive through Bind and become turns, clocks, opponent moves and
 * results; touches go the other way, through Touch to a token, square or goal handler, which moves
 * the die and reports it with UpdateToken. The two clocks exist only once the countdown has ended,
 * and both touches and turns depend on that. The board shares its token records with the view
 * model, so a move changes the match before its animation has finished.
 */
#include "Match/MatchOperatable.h"

#include <cmath>
#include <utility>

#include "Common/MatchInProgress/MatchInProgressManager.h"
#include "Common/Navigation/Navigation.h"
#include "Common/Scenes/SceneManager.h"
#include "Common/SoundManager.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/Common/Camera/MatchCameraRotator.h"

namespace Zelbar::Match {

using Zelbar::Common::CountDownTimer;
using Zelbar::Common::SoundManager;
using Zelbar::Common::Navigation::Navigation;
using Zelbar::Common::UI::AlertAction;

namespace {
void PlaySE(SoundManager::SEType type) {
    if (auto* sound = SoundManager::Instance()) {
        sound->PlaySE(type);
    }
}

// An item faded to zero opacity counts as hidden here even while it is still visible to Qt Quick.
// DialogCoversBoard is stricter and looks at visibility alone.
bool IsShown(const QQuickItem* item) {
    return item != nullptr && item->isVisible() && item->opacity() > 0.0;
}
}  // namespace

MatchOperatable::MatchOperatable(QObject* parent)
    : MatchBaseController(parent), _startCountTimer(std::make_unique<CountDownTimer>(StartTime)) {
    _musicTimer.setSingleShot(true);
    connect(&_musicTimer, &QTimer::timeout, this, [] {
        if (auto* sound = SoundManager::Instance()) {
            sound->PlayBGM(SoundManager::BGMType::Match);
        }
    });
    // This connection is not among _bindings and so outlives OnDisable. The flag is cleared before
    // the turn begins, so the end of a later move, such as the player's own, does not begin the
    // turn a second time.
    connect(this, &MatchBaseController::TokenMoveFinished, this, [this] {
        if (std::exchange(_turnAfterMove, false)) {
            BeginTurn(true);
        }
    });
}

MatchOperatable::~MatchOperatable() = default;

// Disconnects the streams first, so that no new turn or move comes in while animations and timers
// are being stopped. StopClocks also drops a turn still waiting for a die to land.
void MatchOperatable::OnDisable() {
    _bindings.Dispose();
    StopAnimations();
    _musicTimer.stop();
    _startCountTimer->StopCountingDown();
    StopClocks();
}

// Clearing the two flags matters as much as stopping the timers: otherwise a closing dialog or a
// finished move could start the player's clock again.
void MatchOperatable::StopClocks() {
    _myClockRuns = false;
    _turnAfterMove = false;
    if (_myTimeLimitTimer) {
        _myTimeLimitTimer->StopCountingDown();
    }
    if (_opponentTimeLimitTimer) {
        _opponentTimeLimitTimer->StopCountingDown();
    }
}

void MatchOperatable::Bind() {
    // Every stream is delivered from the event loop, as the view model's own results come after
    // a win the controller shows itself.
    auto& viewModel = ViewModel();
    _bindings.Add(connect(
        &viewModel, &MatchViewModelable::IsLoading, this,
        [this](bool loading) {
            // A repeated value is dropped, so the panel is shown or hidden only on a change. The
            // value is remembered even when there is no panel.
            if (_lastLoading == loading) {
                return;
            }
            _lastLoading = loading;
            if (!_loadingPanel) {
                return;
            }
            if (loading) {
                _loadingPanel->Show(Zelbar::Common::UI::LoadingPanel::DefaultMessage());
            } else {
                _loadingPanel->Hide();
            }
        },
        Qt::QueuedConnection));
    _bindings.Add(connect(
        &viewModel, &MatchViewModelable::IsMyTurn, this,
        [this](bool isMyTurn) {
            // Only a change of turn counts; the same turn reported twice does not go through
            // OnTurn again.
            if (_lastTurn != isMyTurn) {
                _lastTurn = isMyTurn;
                OnTurn(isMyTurn);
            }
        },
        Qt::QueuedConnection));
    _bindings.Add(connect(&viewModel, &MatchViewModelable::PreviousMovedToken, this,
                          &MatchOperatable::AnimateOpponentMove, Qt::QueuedConnection));
    _bindings.Add(connect(
        &viewModel, &MatchViewModelable::MatchResult, this,
        [this](const MatchResultViewEntity& result) {
            ShowResult(result.IsRepetition, result.IsWin, result.IsPerfectGame, result.Reason);
        },
        Qt::QueuedConnection));
    _bindings.Add(connect(
        &viewModel, &MatchViewModelable::OpponentTimeLeft, this,
        [this](float timeLeft) {
            // Binding replaces the opponent's timer with one that is not started. During the
            // opponent's turn that would halt the running clock, so the value is taken only in the
            // player's turn, when that clock stands still.
            if (!ViewModel().GetIsMyTurn()) {
                return;
            }
            if (_matchView) {
                _matchView->SetOpponentTimeLeft(timeLeft);
            }
            BindOpponentTimeLimitTimer(timeLeft);
        },
        Qt::QueuedConnection));
    const auto showSpectators = [this](int count) {
        if (_lastSpectators != count) {
            _lastSpectators = count;
            if (_matchView) {
                _matchView->SetSpectators(count);
            }
        }
    };
    // Called once by hand for the current count, because the signal reports only later changes.
    // Both paths share _lastSpectators, so an equal count is not drawn twice.
    showSpectators(viewModel.NumSpectators());
    _bindings.Add(connect(&viewModel, &MatchViewModelable::NumSpectatorsChanged, this,
                          showSpectators, Qt::QueuedConnection));
    if (_matchView) {
        _bindings.Add(connect(_matchView, &MatchView::RetireClicked, this,
                              &MatchOperatable::ShowRetireAlertPanel));
        _bindings.Add(connect(_matchView, &MatchView::HelpClicked, this, [this] {
            if (_helpView) {
                _helpView->setVisible(true);
            }
        }));
    }
    WatchDialogs();
}

void MatchOperatable::TapRetire() {
    ShowRetireAlertPanel();
}

// Only the player's turn can be put off. The opponent's turn begins at once, even with a die in
// motion, and cancels a player's turn that was still waiting.
void MatchOperatable::OnTurn(bool isMyTurn) {
    // The opponent's die is still on its way: the player's time starts when it lands.
    if (isMyTurn && IsTokenMoving()) {
        _turnAfterMove = true;
        return;
    }
    _turnAfterMove = false;
    BeginTurn(isMyTurn);
}

void MatchOperatable::BeginTurn(bool isMyTurn) {
    // This records that the clock should run, not that it does: UpdateMyClock still holds it back
    // under a dialog. Before the countdown ends there is no timer, so the flag stays false and
    // only the view changes.
    _myClockRuns = isMyTurn && _myTimeLimitTimer != nullptr;
    UpdateMyClock();
    if (_opponentTimeLimitTimer) {
        if (!isMyTurn && RunsOpponentClock()) {
            _opponentTimeLimitTimer->StartCountingDown();
        } else {
            _opponentTimeLimitTimer->StopCountingDown();
        }
    }
    if (_matchView) {
        _matchView->SetTurn(isMyTurn);
    }
}

void MatchOperatable::WatchDialogs() {
    if (!PausesClockUnderDialogs()) {
        return;
    }
    // The cast gives both entries of the braced list the same pointer type, without which the
    // loop's list has no deducible type.
    for (QQuickItem* dialog : {static_cast<QQuickItem*>(_alertPanel.data()), _helpView.data()}) {
        if (dialog != nullptr) {
            _bindings.Add(connect(dialog, &QQuickItem::visibleChanged, this,
                                  &MatchOperatable::UpdateMyClock));
        }
    }
}

bool MatchOperatable::DialogCoversBoard() const {
    // From the moment a dialog starts to fade in until it has faded out.
    const auto covers = [](const QQuickItem* dialog) {
        return dialog != nullptr && dialog->isVisible();
    };
    return PausesClockUnderDialogs() && (covers(_alertPanel) || covers(_helpView));
}

// Brings the timer in line with the turn and the dialogs, and may be called at any time. For
// example, in the player's turn an opening alert makes `run` false while the timer counts, so it
// stops; once the alert is invisible, `run` is true again and it starts.
void MatchOperatable::UpdateMyClock() {
    if (!_myTimeLimitTimer) {
        return;
    }
    const bool run = _myClockRuns && !DialogCoversBoard();
    // Already in the wanted state: a second dialog opening over the first must not stop or start
    // anything again.
    if (run == _myTimeLimitTimer->IsCounting()) {
        return;
    }
    if (run) {
        _myTimeLimitTimer->StartCountingDown();
    } else {
        _myTimeLimitTimer->StopCountingDown();
    }
}

void MatchOperatable::AnimateOpponentMove(const TokenEntity& token) {
    if (!_boardObject) {
        return;
    }
    auto* tokenObject = _boardObject->FindTokenObject(token.id);
    if (token.isOnGoal) {
        MoveTokenToGoal(tokenObject, _boardObject->FindGoalObject(token.playerId));
    } else {
        MoveTokenToSquare(tokenObject,
                          _boardObject->FindSquareObject(token.positionX, token.positionZ),
                          ViewModel().Match().TokensMap());
    }
}

void MatchOperatable::InitializeMatch(const MatchEntity& matchEntity) {
    // The entity is captured by value because the stage may report its squares only after this
    // method has returned, when the caller's reference could be gone.
    InstantiateBoard(matchEntity.boardType, [this, matchEntity] { FillBoard(matchEntity); });
}

// Runs only once the board's squares exist, which is why _boardObject is used without a check.
// Names and the board type come from the entity passed in, while tokens and obstacles come from
// the view model's own match.
void MatchOperatable::FillBoard(const MatchEntity& matchEntity) {
    const auto& myId = ViewModel().MyId();
    const auto& player = matchEntity.players.At(myId);
    const auto& opponent = matchEntity.players.At(ViewModel().GetOpponentId());
    if (_matchView) {
        _matchView->Initialize(MatchView::Type::Match, QString::fromStdString(matchEntity.type),
                               player, opponent);
    }
    // Whoever moves first is passed first to the board, whichever side the local player is on, so
    // both clients give a player the same colour.
    const auto& first = player.isFirst ? player : opponent;
    const auto& second = player.isFirst ? opponent : player;
    _boardObject->InitializeSquares();
    _boardObject->InitializeObstacles(ViewModel().Match().obstacles);
    // The board shares the view model's records, so moves written here show in the match.
    _boardObject->InitializeTokens(ViewModel().Match().tokens, first.playerId);
    _boardObject->SetGoals(QString::fromStdString(first.playerId),
                           QString::fromStdString(second.playerId));
}

void MatchOperatable::ShowMatchFound(const MatchEntity& matchEntity) {
    PlaySE(SoundManager::SEType::MatchFound);
    const auto& player = matchEntity.players.At(ViewModel().MyId());
    const auto& opponent = matchEntity.players.At(ViewModel().GetOpponentId());
    const auto type = QString::fromStdString(matchEntity.type);
    if (_matchFoundPanel) {
        // The side must come from the half that belongs to the setter, or it throws; each choice
        // below stays within its own half.
        _matchFoundPanel->SetMyInfo(type, player,
                                    player.isFirst ? MatchFoundPanel::Type::PlayerWhite
                                                   : MatchFoundPanel::Type::PlayerBlack);
        _matchFoundPanel->SetOpponentInfo(type, opponent,
                                          opponent.isFirst ? MatchFoundPanel::Type::OpponentWhite
                                                           : MatchFoundPanel::Type::OpponentBlack);
        _matchFoundPanel->SetVSText(player.isFirst);
        _matchFoundPanel->Show();
    }
    Navigation::Instance().SubmitEvent(Navigation::MatchFound);
}

void MatchOperatable::RotateCameraForStart(bool isFirst) {
    // The rotator is read from a property of the stage, so this class needs no pointer of its own.
    // Without a stage or a rotator the swing is skipped and the countdown goes on as usual.
    auto* rotator =
        _matchStage
            ? qvariant_cast<Common::Camera::MatchCameraRotator*>(_matchStage->property("rotator"))
            : nullptr;
    if (rotator == nullptr) {
        return;
    }
    if (auto* swing = rotator->PlayStartSwing(isFirst)) {
        // PlayStartSwing has already started the swing; tracking it lets StopAnimations end it
        // when the screen is disabled.
        Track(swing);
    }
}

void MatchOperatable::CountDownForStartingMatch(bool isFirst, float myTimeLeft,
                                                float opponentTimeLeft) {
    if (_matchFoundPanel) {
        _matchFoundPanel->Hide();
    }
    Navigation::Instance().SubmitEvent(Navigation::MatchStart);
    RotateCameraForStart(isFirst);
    // Note the order of arguments: `isFirst` comes first in this method but last in the one
    // called.
    BindStartCountTimer(myTimeLeft, opponentTimeLeft, isFirst);
}

void MatchOperatable::BindStartCountTimer(float myTimeLimit, float opponentTimeLimit,
                                          bool isFirst) {
    if (_matchView) {
        if (isFirst) {
            _matchView->SetTurnPanelCenter();
        } else {
            _matchView->SetTurn(false);
        }
    }
    if (_countDownPanel) {
        _countDownPanel->Show();
    }
    // No whole second shown is negative, so the first tick always differs from this and is drawn.
    _lastCount = -1;
    _bindings.Add(connect(_startCountTimer.get(), &CountDownTimer::TimeLeftChanged, this,
                          [this, isFirst](float timeLeft) {
                              // The timer ticks more finely than the display. With ticks at 2.9,
                              // 2.4 and 1.8, the first shows 2, the second is dropped and the
                              // third shows 1; a tick at 0.7 gives 0, which shows the start text
                              // instead of a number.
                              const int n = static_cast<int>(std::floor(timeLeft));
                              if (n == _lastCount) {
                                  return;
                              }
                              _lastCount = n;
                              if (n > 0) {
                                  if (_countDownPanel) {
                                      _countDownPanel->DisplayAndExpandText(QString::number(n));
                                  }
                                  PlaySE(SoundManager::SEType::StartCount);
                                  return;
                              }
                              if (isFirst && _matchView) {
                                  _matchView->SetTurnPanelPlayerAfterStartingMatch();
                              }
                              if (_countDownPanel) {
                                  //% "Start"
                                  _countDownPanel->DisplayAndExpandText(qtTrId("Match/CountStart"));
                              }
                              PlaySE(SoundManager::SEType::MatchStart);
                              // The match music follows one second after the start sound. The
                              // timer is single-shot, and OnDisable stops it, so leaving within
                              // that second keeps the music from starting.
                              _musicTimer.start(1000);
                          }));
    _bindings.Add(connect(_startCountTimer.get(), &CountDownTimer::Completed, this,
                          [this, myTimeLimit, opponentTimeLimit] {
                              // The panel is hidden before the clocks are made; AcceptsTouch needs
                              // both before it lets a die be moved.
                              if (_countDownPanel) {
                                  _countDownPanel->Hide();
                              }
                              EndStartCountDown(myTimeLimit, opponentTimeLimit);
                          }));
    _startCountTimer->StartCountingDown();
}

// Both timers must exist before BeginTurn, which would otherwise leave the player's clock marked
// as not running. The turn is asked of the view model at this point, so a change during the
// countdown is taken into account.
void MatchOperatable::EndStartCountDown(float myTimeLimit, float opponentTimeLimit) {
    BindPlayerTimeLimitTimer(myTimeLimit);
    BindOpponentTimeLimitTimer(opponentTimeLimit);
    if (_matchView) {
        _matchView->SetMatchStarted();
    }
    // The first mover's turn, retire button included, begins with the clocks.
    BeginTurn(ViewModel().GetIsMyTurn());
}

void MatchOperatable::BindPlayerTimeLimitTimer(float timeLimit) {
    // Replacing the timer destroys the old one together with its connections, so these are made
    // directly and not added to _bindings. The new timer stands still until UpdateMyClock starts
    // it.
    _myTimeLimitTimer = std::make_unique<CountDownTimer>(timeLimit);
    connect(_myTimeLimitTimer.get(), &CountDownTimer::TimeLeftChanged, this, [this](float value) {
        if (_matchView) {
            _matchView->SetPlayerTimeLeft(value);
        }
        Zelbar::Common::MatchInProgress::MatchInProgressManager::Instance().UpdateTimeLeft(value);
    });
    connect(_myTimeLimitTimer.get(), &CountDownTimer::Completed, this, &MatchOperatable::TimeUp);
    if (_matchView) {
        _matchView->SetPlayerTimeLeft(timeLimit);
    }
}

void MatchOperatable::BindOpponentTimeLimitTimer(float timeLimit) {
    _opponentTimeLimitTimer = std::make_unique<CountDownTimer>(timeLimit);
    // Completed is not connected here: the opponent's clock only feeds the display, and its
    // running out does not end the match on this side.
    connect(_opponentTimeLimitTimer.get(), &CountDownTimer::TimeLeftChanged, this,
            [this](float value) {
                if (_matchView) {
                    _matchView->SetOpponentTimeLeft(value);
                }
            });
}

// Shows the loss at once from the local clock and then tells the view model, whose own result is
// delivered later through the event loop.
void MatchOperatable::TimeUp() {
    //% "Time is up."
    ShowResult(false, false, false, qtTrId("Match/ResultReasonTimeUp"));
    ViewModel().UpdateForTimeUp();
}

void MatchOperatable::ShowErrorAlertPanel(const QString& errorMessage) {
    if (!_alertPanel) {
        return;
    }
    //% "OK"
    _alertPanel->SetTitleBodyActions(
        qtTrId("Alerts/ErrorTitle"), errorMessage,
        AlertAction{qtTrId("Common/OK"), [this] {
                        if (auto* scenes = Scenes()) {
                            scenes->LoadScene(QStringLiteral("TitleScene"));
                        }
                    }});
    _alertPanel->Show();
}

void MatchOperatable::ShowRetireAlertPanel() {
    if (!_alertPanel) {
        return;
    }
    auto* panel = _alertPanel.data();
    _alertPanel->SetTitleBodyActions(
        //% "Retire"
        qtTrId("Match/RetirePanelTitle"),
        //% "Do you want to retire from this match?"
        qtTrId("Match/RetirePanelMessage"),
        //% "Retire"
        AlertAction{qtTrId("Match/RetirePanelRetireButton"),
                    [this, panel] {
                        // StopClocks comes first and clears _myClockRuns. Hiding the panel calls
                        // UpdateMyClock where dialogs pause the clock, and without the cleared
                        // flag that would set the player's time running again after the
                        // retirement.
                        StopClocks();
                        ViewModel().Retire();
                        panel->Hide();
                    }},
        //% "Cancel"
        AlertAction{qtTrId("Common/Cancel"), [panel] { panel->Hide(); }});
    _alertPanel->Show();
}

bool MatchOperatable::AcceptsTouch() const {
    // ViewModel() can only be called on a non-const object, though this check changes nothing.
    auto& self = const_cast<MatchOperatable&>(*this);
    if (!self.ViewModel().GetIsMyTurn() || IsTokenMoving()) {
        return false;
    }
    if (IsShown(_helpView) || IsShown(_loadingPanel) || IsShown(_alertPanel)) {
        return false;
    }
    // Nothing moves before the clocks run: not while the players are shown, nor during the
    // countdown.
    if ((_countDownPanel && _countDownPanel->IsShown()) ||
        (_matchFoundPanel && _matchFoundPanel->IsShown()) || !_myTimeLimitTimer) {
        return false;
    }
    // Over, not only won: after a repetition the turn stays with the mover.
    return !self.ViewModel().Match().IsOver() && _boardObject;
}

void MatchOperatable::Touch(QObject* hitModel) {
    if (!AcceptsTouch()) {
        return;
    }
    // A touch that hits nothing drops the selection.
    if (hitModel == nullptr) {
        _boardObject->DeselectAll();
        return;
    }
    // Each touchable model carries a `matchTag` naming its kind and a `boardObject` pointing to
    // its C++ object. Other tags are ignored, and a square or goal whose object has another type
    // is skipped.
    const auto tag = hitModel->property("matchTag").toString();
    auto* object = qvariant_cast<QObject*>(hitModel->property("boardObject"));
    if (tag == u"Token") {
        TouchToken(qobject_cast<Board::TokenObject*>(object));
    } else if (tag == u"Square") {
        if (auto* square = qobject_cast<Board::SquareObject*>(object)) {
            TouchSquare(square);
        }
    } else if (tag == u"Goal") {
        if (auto* goal = qobject_cast<Board::GoalObject*>(object)) {
            TouchGoal(goal);
        }
    }
}

// A token plays one of two parts: highlighted, it is a destination the selected die can land on;
// otherwise it is a candidate for selection.
void MatchOperatable::TouchToken(Board::TokenObject* touchedTokenObject) {
    PlaySE(SoundManager::SEType::TouchToken);
    if (touchedTokenObject == nullptr) {
        return;
    }
    const auto& match = ViewModel().Match();
    const auto& record = *touchedTokenObject->Entity();
    if (!match.CanMoveToken(record)) {
        return;  // covered: the selection stays as it was
    }
    auto* square = _boardObject->FindSquareObject(record.positionX, record.positionZ);
    if (!touchedTokenObject->IsHighlighted()) {
        // Touching an unmarked token while one is selected only clears the selection, so choosing
        // another die takes a second touch.
        if (_boardObject->IsAlreadyExistSelectedToken() || touchedTokenObject->IsSelected()) {
            _boardObject->DeselectAll();
            return;
        }
        _boardObject->DeselectAll();
        // Checked after the deselection, so touching an opponent's die selects nothing.
        if (record.playerId != ViewModel().MyId()) {
            return;
        }
        touchedTokenObject->Select();
        _boardObject->HighlightAdjacentPositions(touchedTokenObject,
                                                 match.FindAdjacentTokens(record));
        return;
    }
    // The selected die has to be fetched before DeselectAll, which clears the mark it is found by.
    // The square and goal handlers keep the same order.
    auto* selected = _boardObject->FindSelectedTokenObject();
    _boardObject->DeselectAll();
    MoveTokenToSquareWithUpdate(selected, square);
    // The moved die now covers the touched one. If that leaves the opponent without a move, the
    // player wins with a perfect game; the records already hold the new position, so there is no
    // need to wait for the animation.
    if (!_boardObject->CanMoveOpponent(ViewModel().MyId(), ViewModel().GetOpponentId())) {
        PlayerWins(true);
    }
}

void MatchOperatable::TouchSquare(Board::SquareObject* selectedSquareObject) {
    if (!selectedSquareObject->IsHighlighted()) {
        _boardObject->DeselectAll();
        return;
    }
    PlaySE(SoundManager::SEType::TouchToken);
    auto* selected = _boardObject->FindSelectedTokenObject();
    _boardObject->DeselectAll();
    MoveTokenToSquareWithUpdate(selected, selectedSquareObject);
}

void MatchOperatable::TouchGoal(Board::GoalObject* selectedGoalObject) {
    if (!selectedGoalObject->IsHighlighted()) {
        _boardObject->DeselectAll();
        return;
    }
    PlaySE(SoundManager::SEType::TouchToken);
    auto* selected = _boardObject->FindSelectedTokenObject();
    _boardObject->DeselectAll();
    // The move is reported to the view model before the win is shown.
    MoveTokenToGoalWithUpdate(selected, selectedGoalObject);
    PlayerWins(false);
}

// Ends the turn locally without waiting for the view model to report it. Clearing the flag keeps a
// closing dialog from restarting the clock; the opponent's clock starts later, in BeginTurn.
void MatchOperatable::FinishMyTurn() {
    _myClockRuns = false;
    if (_myTimeLimitTimer) {
        _myTimeLimitTimer->StopCountingDown();
    }
    if (_matchView) {
        _matchView->SetTurn(false);
    }
}

void MatchOperatable::RecoverTimeLeftIfNeeded() {
    // Someone who moves with less than the threshold left gets a fresh timer set to exactly the
    // threshold; time equal to or above it is left alone.
    if (_myTimeLimitTimer && _myTimeLimitTimer->TimeLeft() < TimeLeftThreshold) {
        BindPlayerTimeLimitTimer(TimeLeftThreshold);
    }
}

void MatchOperatable::MoveTokenToSquareWithUpdate(Board::TokenObject* tokenObject,
                                                  Board::SquareObject* squareObjectTo) {
    // A copy, not a reference: MoveTokenToSquare writes the destination into the shared record at
    // once, and UpdateToken needs the position before the move as well.
    const TokenEntity from = *tokenObject->Entity();
    FinishMyTurn();
    RecoverTimeLeftIfNeeded();
    MoveTokenToSquare(tokenObject, squareObjectTo, ViewModel().Match().TokensMap());
    // Must come after the move, since it judges the board with the die already on its new square.
    const bool opponentCanMove =
        _boardObject->CanMoveOpponent(tokenObject->Entity()->playerId, ViewModel().GetOpponentId());
    // Read after the clock has stopped and been topped up, so the view model is told the time the
    // player's next turn starts from.
    const float timeLeft = _myTimeLimitTimer ? _myTimeLimitTimer->TimeLeft() : 0.0F;
    ViewModel().UpdateToken(from, *tokenObject->Entity(), opponentCanMove, timeLeft);
}

void MatchOperatable::MoveTokenToGoalWithUpdate(Board::TokenObject* tokenObject,
                                                Board::GoalObject* goalObject) {
    const TokenEntity from = *tokenObject->Entity();
    FinishMyTurn();
    MoveTokenToGoal(tokenObject, goalObject);
    const float timeLeft = _myTimeLimitTimer ? _myTimeLimitTimer->TimeLeft() : 0.0F;
    // A goal move ends the match, so the time is not topped up beforehand and the opponent's moves
    // are not examined; `true` is passed instead.
    ViewModel().UpdateToken(from, *tokenObject->Entity(), true, timeLeft);
}

void MatchOperatable::PlayerWins(bool isPerfectGame) {
    // Stays empty for a win by reaching the goal; only a perfect game brings a reason text.
    std::optional<QString> reason;
    if (isPerfectGame) {
        //% "Perfect game!"
        reason = qtTrId("Match/ResultReasonPerfectGame");
    }
    ShowResult(false, true, isPerfectGame, reason);
}

}  // namespace Zelbar::Match
