#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Zelbar::Match {

struct TokenEntity;
// Tokens are shared by reference: one object can be reachable from the tokens map, the last
// moved token and the board at once, and a move updates it in place.
using TokenPtr = std::shared_ptr<TokenEntity>;

// How a token is drawn and how high it may climb.
enum class DiceKind { Ordinary, Tall, LowJump, HighJump };

struct TokenEntity {
    std::string id;
    std::string playerId;
    int positionX = 0;
    int positionY = 0;
    int positionZ = 0;
    bool isOnGoal = false;
    int height = 0;
    int jumpPower = 0;
    std::optional<std::string> moveType;

    static TokenPtr CloneEntity(const TokenEntity& entity);

    bool IsUpperOf(const TokenEntity& target) const;
    bool IsOn(const TokenEntity& target) const;
    // Called on the top element of a stack: may tokenFrom climb onto it?
    bool CanBeDestination(const TokenEntity& tokenFrom) const;
    TokenPtr InvertedPositionEntity(int width, int depth) const;

    bool IsSameSquare(const TokenEntity& other) const {
        return positionX == other.positionX && positionZ == other.positionZ;
    }
    int TopLevel() const { return positionY + height; }
    DiceKind Kind() const;

    bool operator==(const TokenEntity&) const = default;
};

}  // namespace Zelbar::Match
