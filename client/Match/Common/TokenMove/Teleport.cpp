/*
 * Builds the animation of a token that vanishes in one place and appears in another. Both kinds of
 * move only work out three points (where the token waits hidden, where the second effect bursts
 * and where the token comes to rest) and hand them to one shared builder. The sequence then takes
 * 250 ms to vanish, 200 ms hidden and 250 ms to appear.
 */
#include "Match/Common/TokenMove/Teleport.h"

#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>

#include "Match/Board/BoardObject.h"
#include "Match/Common/TokenMove/MoveSteps.h"

namespace Zelbar::Match::Common::TokenMove {

using Board::BoardObject;

namespace {
// Without a particle object the effect is skipped, while the sound and the movement go on. The
// place and turn are set before "play" so that the burst starts there.
void Burst(QObject* particle, QVector3D at, float turnAboutX) {
    if (particle == nullptr) {
        return;
    }
    particle->setProperty("position", at);
    particle->setProperty("eulerRotation", QVector3D(turnAboutX, 0.0f, 0.0f));
    QMetaObject::invokeMethod(particle, "play");
}
}  // namespace

QAbstractAnimation* Teleport::MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                                Board::SquareObject* squareObjectTo,
                                                Board::SquareObject*,
                                                const Match::TokensMap& tokensMap,
                                                QObject* particle) {
    const auto& entity = *fromTokenObject->Entity();
    const float d = static_cast<float>(
        TopOfCell(tokensMap, squareObjectTo->PositionX(), squareObjectTo->PositionZ(), entity.id));
    // For a destination level of 2 the token waits at 3 token heights, the effect bursts at 5, and
    // the token settles at the height of level 2.
    const auto above = [&](float height) {
        return QVector3D(squareObjectTo->Position().x(), height, squareObjectTo->Position().z());
    };
    constexpr float unit = BoardObject::TokenSizeHeight;
    return Build(fromTokenObject, above((d + 1) * unit), above((d + 3) * unit),
                 above(BoardObject::LevelHeight(d)), particle);
}

QAbstractAnimation* Teleport::MoveTokenToGoal(Board::TokenObject* tokenObject,
                                              Board::GoalObject* goalObject, QObject* particle) {
    const auto surface = goalObject->GetSurfacePosition(tokenObject->Position().x());
    // These heights are in scene units, not levels: the token waits at 2 and the second burst is
    // at 8.
    const QVector3D hidden(surface.x(), 2.0f, surface.z());
    return Build(tokenObject, hidden, hidden + QVector3D(0.0f, 6.0f, 0.0f), surface, particle);
}

QAbstractAnimation* Teleport::Build(Board::TokenObject* token, QVector3D hiddenAt,
                                    QVector3D secondEffectAt, QVector3D restAt,
                                    QObject* particle) const {
    auto* sequence = new QSequentialAnimationGroup;
    // The steps hold a copy of the sound function instead of this object, since the controller
    // drops the style as soon as the sequence is built.
    auto playSound = _playSound;
    sequence->addAnimation(new ActionStep([token] { token->RemoveJoint(); }));

    auto* vanish = new QParallelAnimationGroup;
    // An action of no length in a parallel group runs as the group starts, so the burst and sound
    // come with the first moment of the fade.
    vanish->addAnimation(new ActionStep([token, particle, playSound] {
        Burst(particle, token->Position(), -90.0f);
        if (playSound) {
            playSound();
        }
    }));
    // The level is read while building, when the record still holds the start: a token at level 1
    // rises to 3 token heights.
    const float y0 = static_cast<float>(token->Entity()->positionY);
    auto risen = token->Position();
    risen.setY((y0 + 2.0f) * BoardObject::TokenSizeHeight);
    vanish->addAnimation(
        new TokenPathStep(token, risen, verticalMoveDuration, QEasingCurve::Linear));
    vanish->addAnimation(new TokenFadeStep(token, 0.0f, verticalMoveDuration));
    sequence->addAnimation(vanish);

    // The jump to the new place waits until the fade has ended, so it isn't seen. It also sets
    // where the next path step begins, which makes the token sink from there to its rest.
    sequence->addAnimation(new ActionStep([token, hiddenAt] {
        token->SetShown(false);
        token->SetPosition(hiddenAt);
    }));
    sequence->addAnimation(new QPauseAnimation(HiddenDuration));

    auto* appear = new QParallelAnimationGroup;
    appear->addAnimation(new ActionStep([token, particle, playSound, secondEffectAt] {
        token->SetShown(true);
        Burst(particle, secondEffectAt, -270.0f);
        if (playSound) {
            playSound();
        }
    }));
    appear->addAnimation(
        new TokenPathStep(token, restAt, verticalMoveDuration, QEasingCurve::Linear));
    appear->addAnimation(new TokenFadeStep(token, 1.0f, verticalMoveDuration));
    sequence->addAnimation(appear);
    StopWithToken(sequence, token);
    return sequence;
}

}  // namespace Zelbar::Match::Common::TokenMove
