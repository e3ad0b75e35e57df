#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Match/Common/TokenMove/ITokenMovable.h"

namespace Zelbar::Match::Common::TokenMove {

// How a token's moves are drawn; the description is what records and preferences store.
enum class TokenMoveType { Normal = 0, Teleport = 1 };

QString GetDescription(TokenMoveType type);

class TokenMoveFactory {
public:
    // A new style object per move. No type means "Normal"; a name no style answers to is drawn
    // as "Normal" too, so a record from a newer client still animates. playSound is the
    // teleport's sound; without one it is the sound manager's Teleport effect.
    static std::unique_ptr<ITokenMovable> MakeMoveClass(const std::optional<std::string>& type,
                                                        std::function<void()> playSound = {});
};

}  // namespace Zelbar::Match::Common::TokenMove
