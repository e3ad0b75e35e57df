#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

#include "Common/CountDownTimer.h"
#include "Common/Streams/DisposalGroup.h"
#include "Common/UI/LoadingPanel.h"
#include "Match/CountDownPanel.h"
#include "Match/MatchBaseController.h"
#include "Match/MatchFoundPanel.h"
#include "Match/MatchView.h"
#include "Match/MatchViewModelable.h"

namespace Zelbar::Match {

// The controller of a match the local player takes part in: touches become selections and
// moves, the start countdown and both thinking-time clocks run, and the view model's streams
// drive the board and the HUD. Subclasses supply the view model and the result.
class MatchOperatable : public MatchBaseController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MatchOperatable is a base class")
    Q_PROPERTY(Zelbar::Match::MatchView* matchView MEMBER _matchView)
    Q_PROPERTY(Zelbar::Common::UI::LoadingPanel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(Zelbar::Match::MatchFoundPanel* matchFoundPanel MEMBER _matchFoundPanel)
    Q_PROPERTY(Zelbar::Match::CountDownPanel* countDownPanel MEMBER _countDownPanel)
    Q_PROPERTY(QQuickItem* helpView MEMBER _helpView)

public:
    // Slightly under 4, because the countdown shows the floor: 3, 2, 1 and then Start. Exactly 4.0
    // could show a 4 first.
    static constexpr float StartTime = 3.99F;
    static constexpr float TimeLeftThreshold = 5.0F;

    explicit MatchOperatable(QObject* parent = nullptr);
    ~MatchOperatable() override;

    // May be called twice for one match, first for a win or time-up the controller finds itself
    // and later with the view model's result, so an override has to cope with a repeat.
    virtual void ShowResult(bool isRepetition, bool isWin, bool isPerfectGame,
                            const std::optional<QString>& reason) = 0;
    // Returned by reference and used unchecked, so it must exist before Bind, a touch or a timer
    // asks for it.
    virtual MatchViewModelable& ViewModel() = 0;
    virtual void InitializeMatch(const MatchEntity& matchEntity);
    // An override must leave _myTimeLimitTimer non-null, because EndStartCountDown dereferences it
    // right afterwards.
    virtual void BindPlayerTimeLimitTimer(float timeLimit);

    // A touch on the board: the picked model (its matchTag and boardObject), or null.
    Q_INVOKABLE void Touch(QObject* hitModel);
    Q_INVOKABLE void TapRetire();

    void ShowMatchFound(const MatchEntity& matchEntity);
    void CountDownForStartingMatch(bool isFirst, float myTimeLeft, float opponentTimeLeft);
    void BindStartCountTimer(float myTimeLimit, float opponentTimeLimit, bool isFirst);
    void EndStartCountDown(float myTimeLimit, float opponentTimeLimit);
    void BindOpponentTimeLimitTimer(float timeLimit);
    void TimeUp();
    void ShowErrorAlertPanel(const QString& errorMessage);
    void ShowRetireAlertPanel();

    void TouchToken(Board::TokenObject* touchedTokenObject);
    void TouchSquare(Board::SquareObject* selectedSquareObject);
    void TouchGoal(Board::GoalObject* selectedGoalObject);
    void MoveTokenToSquareWithUpdate(Board::TokenObject* tokenObject,
                                     Board::SquareObject* squareObjectTo);
    void MoveTokenToGoalWithUpdate(Board::TokenObject* tokenObject, Board::GoalObject* goalObject);
    void FinishMyTurn();
    void RecoverTimeLeftIfNeeded();
    void PlayerWins(bool isPerfectGame);

    Zelbar::Common::CountDownTimer* MyTimeLimitTimer() const { return _myTimeLimitTimer.get(); }
    Zelbar::Common::CountDownTimer* OpponentTimeLimitTimer() const {
        return _opponentTimeLimitTimer.get();
    }
    // Whether a press would be taken now (turn, animation, panels, countdown, winner).
    bool AcceptsTouch() const;

    void OnDisable() override;

protected:
    void Bind();
    void StopClocks();
    // A solo clock waits while a dialog covers the board; an online one keeps running, as the
    // opponent's does.
    virtual bool PausesClockUnderDialogs() const { return false; }
    // The computer takes no time of its own, so its clock stands still.
    virtual bool RunsOpponentClock() const { return true; }

    // A QPointer turns null when the object it watches is destroyed, so these are tested before
    // use.
    QPointer<MatchView> _matchView;
    QPointer<Zelbar::Common::UI::LoadingPanel> _loadingPanel;
    QPointer<MatchFoundPanel> _matchFoundPanel;
    QPointer<CountDownPanel> _countDownPanel;
    QPointer<QQuickItem> _helpView;
    std::unique_ptr<Zelbar::Common::CountDownTimer> _startCountTimer;
    std::unique_ptr<Zelbar::Common::CountDownTimer> _opponentTimeLimitTimer;
    // Null until the start countdown ends; AcceptsTouch relies on that to refuse early moves.
    std::unique_ptr<Zelbar::Common::CountDownTimer> _myTimeLimitTimer;
    Zelbar::Common::Streams::DisposalGroup _bindings;

private:
    void FillBoard(const MatchEntity& matchEntity);
    void OnTurn(bool isMyTurn);
    // The turn (banner and clocks) of the side to move; the player's waits for the board to
    // come to rest.
    void BeginTurn(bool isMyTurn);
    void WatchDialogs();
    bool DialogCoversBoard() const;
    // Runs or holds the player's clock by the turn and the dialogs.
    void UpdateMyClock();
    void AnimateOpponentMove(const TokenEntity& token);
    void RotateCameraForStart(bool isFirst);

    std::optional<bool> _lastLoading;
    std::optional<bool> _lastTurn;
    std::optional<int> _lastSpectators;
    int _lastCount = -1;
    QTimer _musicTimer;
    bool _turnAfterMove = false;
    bool _myClockRuns = false;
};

}  // namespace Zelbar::Match
