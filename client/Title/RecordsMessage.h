#pragma once

#include "Common/Player/RecordEntity.h"

namespace Zelbar::Title {

// The current season's records of both rated types.
struct RecordsMessage {
    Common::Player::RecordEntity StandardRecordEntity;
    Common::Player::RecordEntity VarietyRecordEntity;
};

}  // namespace Zelbar::Title
