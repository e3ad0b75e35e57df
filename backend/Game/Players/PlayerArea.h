#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Players {

class PlayerProfileService;
class SoloMatchArchive;
class SoloSaveQuota;

// Player profiles ("v1_playerLookupOrCreate", "v1_playerUpdateName") and saved solo matches
// ("v1_soloMatchSaveMatch").
class PlayerArea {
public:
    explicit PlayerArea(GameContext& context);
    ~PlayerArea();

private:
    std::unique_ptr<PlayerProfileService> _profiles;
    std::unique_ptr<SoloMatchArchive> _soloMatches;
    std::unique_ptr<SoloSaveQuota> _soloSaveQuota;
};

}  // namespace Zelbar::Backend::Game::Players
