/*
 * Sets up the board of a match screen and runs the token moves on it. The stage is told the board
 * type, and the caller's callback runs once the stage reports its board ready; square moves need
 * that board, so they must wait for it. A move asks a style for a sequence, plays it and updates
 * the token's record while it runs. Sequences played or tracked are kept in one list, so that they
 * can all be stopped together.
 */
#include "Match/MatchBaseController.h"

#include <QAbstractAnimation>
#include <QQmlProperty>
#include <utility>

#include "Common/AnimationQueue.h"
#include "Common/SoundManager.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/Common/TokenMove/TokenMoveFactory.h"

namespace Zelbar::Match {

namespace {
// Only a teleporting token gets the board's effect object. Null is a normal result here, and the
// teleport then plays without a burst.
QObject* ParticleFor(const TokenEntity& entity, Board::BoardObject* board) {
    return entity.moveType.value_or("Normal") == "Teleport" && board ? board->Teleport : nullptr;
}
}  // namespace

Board::BoardObject* MatchBaseController::BoardObject() const {
    return _boardObject;
}

bool MatchBaseController::InstantiateBoard(const std::string& boardType,
                                           std::function<void()> whenReady) {
    Board::BoardObject::Type type;
    if (boardType == "5x6") {
        type = Board::BoardObject::Type::Type5x6;
    } else if (boardType == "6x7") {
        type = Board::BoardObject::Type::Type6x7;
    } else {
        qCritical("Invalid board type");
        return false;
    }
    if (!_matchStage) {
        qCritical("The match screen has no stage");
        return false;
    }
    // The type and the stage are checked before this point, so a call that returns false changes
    // nothing and drops the callback.
    _matchStage->setProperty("boardType", static_cast<int>(type));
    _whenBoardReady = std::move(whenReady);
    QQmlProperty ready(_matchStage, QStringLiteral("boardReady"));
    ready.connectNotifySignal(this, SLOT(OnBoardReadyChanged()));
    // A stage that is ready already may send no further change, so the state is checked once by
    // hand. If it isn't ready, this call does nothing and the signal brings the next one.
    OnBoardReadyChanged();
    return true;
}

// An empty callback means that nobody is waiting, so later changes of the stage are ignored. If
// the stage has no board the callback is kept, and another change can try again.
void MatchBaseController::OnBoardReadyChanged() {
    if (!_whenBoardReady || !_matchStage || !_matchStage->property("boardReady").toBool()) {
        return;
    }
    _boardObject = qvariant_cast<Board::BoardObject*>(_matchStage->property("board"));
    if (!_boardObject) {
        qCritical("The stage has no board");
        return;
    }
    // The member is emptied before the callback runs, so the callback can't be run twice and may
    // itself store a new one.
    std::exchange(_whenBoardReady, {})();
}

void MatchBaseController::SetTokenMoving(bool moving) {
    if (_isTokenMoving != moving) {
        _isTokenMoving = moving;
        Q_EMIT TokenMovingChanged();
    }
}

Board::TokenObject* MatchBaseController::MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                                           Board::SquareObject* squareObjectTo,
                                                           const TokensMap& tokensMap) {
    SetTokenMoving(true);
    const auto& entity = fromTokenObject->Entity();
    auto* squareFrom = _boardObject->FindSquareObject(entity->positionX, entity->positionZ);
    auto style = Common::TokenMove::TokenMoveFactory::MakeMoveClass(entity->moveType);
    // The sequence must be built before the record is changed below, because the styles read the
    // start cell and level from it.
    auto* sequence = style->MoveTokenToSquare(fromTokenObject, squareObjectTo, squareFrom,
                                              tokensMap, ParticleFor(*entity, _boardObject));
    // The animation ends long after this function returns, when the token or the screen may be
    // gone; these pointers turn null in that case.
    QPointer<Board::TokenObject> token(fromTokenObject);
    QPointer<MatchBaseController> self(this);
    // The handler needs its own copy, as the caller's map may have changed or gone by the time the
    // token lands.
    const TokensMap mapAfter = tokensMap;
    Play(sequence, [self, token, mapAfter] {
        if (!self) {
            return;
        }
        // Cleared before TokenMoveFinished is sent, so that a listener sees the token at rest and
        // can start the next move.
        self->SetTokenMoving(false);
        if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
            sound->PlaySE(Zelbar::Common::SoundManager::SEType::PutToken);
        }
        // The style removed the joint at the start of the move. Now the token is joined to the one
        // beneath it, or to the board when the cell has none.
        if (token && self->_boardObject) {
            const auto below = GetBelowTokenEntity(mapAfter, *token->Entity());
            if (below) {
                token->AddJointWith(self->_boardObject->FindTokenObject(below->id));
            } else {
                token->AddJointWith(self->_boardObject);
            }
        }
        Q_EMIT self->TokenMoveFinished();
    });
    // The record holds the destination from now on, while the animation still runs.
    entity->positionX = squareObjectTo->PositionX();
    entity->positionY = GetHeightOnSquare(entity->id, *squareObjectTo, tokensMap);
    entity->positionZ = squareObjectTo->PositionZ();
    return fromTokenObject;
}

// The record is marked as on the goal at once, but its cell and level stay as they were. Unlike a
// square move, this one leaves the moving flag alone and makes no new joint.
Board::TokenObject* MatchBaseController::MoveTokenToGoal(Board::TokenObject* tokenObject,
                                                         Board::GoalObject* goalObject) {
    const auto& entity = tokenObject->Entity();
    entity->isOnGoal = true;
    auto style = Common::TokenMove::TokenMoveFactory::MakeMoveClass(entity->moveType);
    auto* sequence =
        style->MoveTokenToGoal(tokenObject, goalObject, ParticleFor(*entity, _boardObject));
    QPointer<MatchBaseController> self(this);
    Play(sequence, [self] {
        if (self) {
            Q_EMIT self->TokenMoveFinished();
        }
    });
    return tokenObject;
}

void MatchBaseController::Play(QAbstractAnimation* sequence, std::function<void()> onComplete) {
    // Entries whose animation has been deleted have turned null; clearing them here keeps the list
    // from growing with every move.
    _animations.removeAll(nullptr);
    _animations.append(sequence);
    Zelbar::Common::AnimationQueue::Instance().PlayInstantly(sequence, std::move(onComplete));
}

// Does the same bookkeeping as Play without starting the sequence.
void MatchBaseController::Track(QAbstractAnimation* sequence) {
    _animations.removeAll(nullptr);
    _animations.append(sequence);
}

void MatchBaseController::StopAnimations() {
    // The animated objects go with the screen; their animations must not outlive them.
    for (const auto& animation : std::as_const(_animations)) {
        if (animation) {
            animation->stop();
            // The pointer is read again after stop(), so if stopping already deleted the animation
            // this deletes null, which does nothing.
            delete animation.data();
        }
    }
    _animations.clear();
}

int MatchBaseController::GetHeightOnSquare(const std::string& moveTokenId,
                                           const Board::SquareObject& squareObject,
                                           const TokensMap& tokensMap) {
    const auto x = static_cast<std::size_t>(squareObject.PositionX());
    const auto z = static_cast<std::size_t>(squareObject.PositionZ());
    // A negative coordinate becomes a huge number when cast to an unsigned type, so this one check
    // covers both ends of the map.
    if (x >= tokensMap.size() || z >= tokensMap[x].size()) {
        return 0;
    }
    int height = 0;
    for (const auto& token : tokensMap[x][z]) {
        // The map may still hold the moving token in this cell, and it must not stand on itself.
        // Other tokens of heights 1 and 2 give a level of 3.
        if (token->id != moveTokenId) {
            height += token->height;
        }
    }
    return height;
}

// Looks in the cell named by the token's own record, so after a move the record must already hold
// the destination. Null means off the map or nothing beneath.
TokenPtr MatchBaseController::GetBelowTokenEntity(const TokensMap& tokensMap,
                                                  const TokenEntity& movingTokenEntity) {
    const auto x = static_cast<std::size_t>(movingTokenEntity.positionX);
    const auto z = static_cast<std::size_t>(movingTokenEntity.positionZ);
    if (x >= tokensMap.size() || z >= tokensMap[x].size()) {
        return nullptr;
    }
    for (const auto& token : tokensMap[x][z]) {
        if (movingTokenEntity.IsOn(*token)) {
            return token;
        }
    }
    return nullptr;
}

}  // namespace Zelbar::Match
