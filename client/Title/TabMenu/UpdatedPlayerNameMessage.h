#pragma once

#include "Common/Player/PlayerEntity.h"

namespace Zelbar::Title::TabMenu {

// The player was renamed; screens showing the name refresh it.
struct UpdatedPlayerNameMessage {
    Common::Player::PlayerEntity UpdatedPlayer;
};

}  // namespace Zelbar::Title::TabMenu
