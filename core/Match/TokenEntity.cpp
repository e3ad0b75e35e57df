/*
 * Answers how tokens stack and climb from their level, height and jump power, and makes copies of
 * them, either exact or seen from the other end of the board. The queries leave the token
 * unchanged.
 */
#include "Match/TokenEntity.h"

#include <cstdlib>

namespace Zelbar::Match {

TokenPtr TokenEntity::CloneEntity(const TokenEntity& entity) {
    return std::make_shared<TokenEntity>(entity);
}

bool TokenEntity::IsUpperOf(const TokenEntity& target) const {
    return IsSameSquare(target) && positionY > target.positionY;
}

// Either the tops differ by one or the levels do. An ordinary die at level 2 on a tall one at
// level 0 passes by tops, 2 + 1 = 0 + 2 + 1; a tall die at level 1 on an ordinary one passes by
// levels.
bool TokenEntity::IsOn(const TokenEntity& target) const {
    return IsSameSquare(target) && (positionY + height == target.positionY + target.height + 1 ||
                                    positionY == target.positionY + 1);
}

bool TokenEntity::CanBeDestination(const TokenEntity& tokenFrom) const {
    return TopLevel() < tokenFrom.jumpPower;
}

// At width 5, column 1 becomes |1 - 5 + 1| = 3. jumpPower is not copied and stays 0.
TokenPtr TokenEntity::InvertedPositionEntity(int width, int depth) const {
    auto inverted = std::make_shared<TokenEntity>();
    inverted->id = id;
    inverted->playerId = playerId;
    inverted->positionX = std::abs(positionX - width + 1);
    inverted->positionY = positionY;
    inverted->positionZ = std::abs(positionZ - depth + 1);
    inverted->isOnGoal = isOnGoal;
    inverted->height = height;
    inverted->moveType = moveType;
    return inverted;
}

// Height is tested first, so a die of height 2 is Tall whatever its jump power.
DiceKind TokenEntity::Kind() const {
    if (height == 2) {
        return DiceKind::Tall;
    }
    if (jumpPower == 2) {
        return DiceKind::LowJump;
    }
    if (jumpPower == 4) {
        return DiceKind::HighJump;
    }
    return DiceKind::Ordinary;
}

}  // namespace Zelbar::Match
