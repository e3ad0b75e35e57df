#pragma once

#include <QAbstractAnimation>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <string>

#include "Common/Scenes/SceneController.h"
#include "Common/UI/AlertPanel.h"
#include "Match/MatchEntity.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Match::Board {
class BoardObject;
class GoalObject;
class SquareObject;
class TokenObject;
}  // namespace Zelbar::Match::Board

namespace Zelbar::Match {

// The base of every match screen's controller: builds nothing itself, but moves token objects
// on the board in their movement style and keeps their records in step with the moves.
class MatchBaseController : public Zelbar::Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MatchBaseController is a base class")
    // The 3D stage (MatchStage.qml): its boardType picks the board, its board is the board.
    Q_PROPERTY(QQuickItem* matchStage MEMBER _matchStage)
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(bool isTokenMoving READ IsTokenMoving NOTIFY TokenMovingChanged)

public:
    using SceneController::SceneController;

    Board::BoardObject* BoardObject() const;
    bool IsTokenMoving() const { return _isTokenMoving; }

    // Animates the token to the square and writes the destination into its record at once.
    Board::TokenObject* MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                          Board::SquareObject* squareObjectTo,
                                          const TokensMap& tokensMap);
    Board::TokenObject* MoveTokenToGoal(Board::TokenObject* tokenObject,
                                        Board::GoalObject* goalObject);
    static int GetHeightOnSquare(const std::string& moveTokenId,
                                 const Board::SquareObject& squareObject,
                                 const TokensMap& tokensMap);
    static TokenPtr GetBelowTokenEntity(const TokensMap& tokensMap,
                                        const TokenEntity& movingTokenEntity);

private Q_SLOTS:
    void OnBoardReadyChanged();

Q_SIGNALS:
    void TokenMovingChanged();
    // A move's animation has finished (square and goal moves alike).
    void TokenMoveFinished();

protected:
    // Makes the stage show the board of the given type and runs `whenReady` once its squares
    // exist (at once, or when the stage reports them); false for an unknown type.
    bool InstantiateBoard(const std::string& boardType, std::function<void()> whenReady);
    // Plays a sequence of this screen's objects; StopAnimations ends the ones still running.
    void Play(QAbstractAnimation* sequence, std::function<void()> onComplete = {});
    // Counts a sequence played elsewhere among this screen's.
    void Track(QAbstractAnimation* sequence);
    void StopAnimations();
    void SetTokenMoving(bool moving);

    QPointer<QQuickItem> _matchStage;
    std::function<void()> _whenBoardReady;
    QList<QPointer<QAbstractAnimation>> _animations;
    QPointer<Zelbar::Common::UI::AlertPanel> _alertPanel;
    QPointer<Board::BoardObject> _boardObject;
    bool _isTokenMoving = false;
};

}  // namespace Zelbar::Match
