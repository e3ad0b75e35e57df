#pragma once

#include "Common/Player/PlayerEntity.h"
#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Title::Start {

// What the start screen hands to the title screen.
struct StartMessage {
    Common::Player::PlayerEntity PlayerEntity;
    News::NewsItems Updates;
    News::NewsItems Notices;
    QString MatchIdInProgress;
    QString WarningMessage;
};

}  // namespace Zelbar::Title::Start
