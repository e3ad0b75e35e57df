/*
 * Holds one player's identity, clock, rating and grade data within a match as a plain value.
 */
#pragma once

#include <optional>
#include <string>

#include "Common/NullableString.h"

namespace Zelbar::Match {

struct MatchPlayerEntity {
    Zelbar::Common::NullableString playerId;
    Zelbar::Common::NullableString name;
    int currentStreak = 0;
    int ratingCurrent = 0;
    int ratingNew = 0;
    bool isFirst = false;
    float timeLeft = 0.0F;
    bool isJoined = false;
    bool canStart = false;
    std::optional<std::string> currentGradeId;
    std::optional<std::string> newGradeId;
    bool isGradeUp = false;
    bool isGradeDown = false;
    std::optional<std::string> tokenMoveType;
    bool isShinyName = false;

    // Compares every field, so even a small difference in timeLeft makes two players unequal.
    bool operator==(const MatchPlayerEntity&) const = default;
};

}  // namespace Zelbar::Match
