/*
 * Turns the parameters of a create call into checked rules and stops at the first one that breaks
 * a limit. The board type is checked first, because the obstacle capacity and the width that
 * bounds the special dice both depend on it. The code after each Fail relies on that call not
 * returning.
 */
#include "Game/Rooms/RoomRulesEntity.h"

#include "Game/Common/FunctionParameters.h"
#include "Game/Creation/ObstaclePlacer.h"
#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
using Common::FunctionParameters;
using Match::Common::MatchUtil;

// Checks the lower bound only. The upper one depends on the board, so callers compare the count
// with the capacity or the width themselves.
int Count(const FunctionParameters& in, const char* name) {
    const int count = in.Int(name);
    if (count < 0) {
        FunctionParameters::Fail(std::string("the parameter \"") + name +
                                 "\" must not be negative");
    }
    return count;
}

Creation::DiceMix ReadSide(const FunctionParameters& in, const char* tall, const char* highJump,
                           const char* lowJump, const char* side, int width) {
    // Braces evaluate from left to right, so with several bad counts the tall one is reported
    // first.
    Creation::DiceMix mix{Count(in, tall), Count(in, highJump), Count(in, lowJump)};
    // The sum counts, not each kind alone: 3 tall, 2 high-jump and 1 low-jump dice make 6, too
    // many for a width of 5, while exactly 5 would pass.
    if (mix.Specials() > width) {
        FunctionParameters::Fail(std::string("the ") + side +
                                 " player's special dice are more than the board's " +
                                 std::to_string(width) + " tokens");
    }
    return mix;
}
}  // namespace

RoomRulesEntity RoomRulesEntity::Read(const Store::Json& parameters) {
    const FunctionParameters in(parameters);
    RoomRulesEntity rules;
    rules.boardType = in.String("boardType");
    if (rules.boardType != MatchUtil::SmallBoardType &&
        rules.boardType != MatchUtil::LargeBoardType) {
        FunctionParameters::Fail("the parameter \"boardType\" must be \"5x6\" or \"6x7\"");
    }
    rules.isFirst = in.OptionalBool("isFirst");
    rules.timeLimit = in.Int("timeLimit");
    // Both ends are allowed: 10 and 3600 pass, 9 and 3601 fail.
    if (rules.timeLimit < MinTimeLimit || rules.timeLimit > MaxTimeLimit) {
        FunctionParameters::Fail("the parameter \"timeLimit\" must be from " +
                                 std::to_string(MinTimeLimit) + " to " +
                                 std::to_string(MaxTimeLimit) + " seconds");
    }
    rules.numberOfObstacles = Count(in, "numberOfObstacles");
    const int capacity = Creation::ObstaclePlacer::Capacity(rules.boardType);
    if (rules.numberOfObstacles > capacity) {
        FunctionParameters::Fail("the parameter \"numberOfObstacles\" must be at most " +
                                 std::to_string(capacity) + " on a " + rules.boardType + " board");
    }
    rules.isSymmetricObstacles = in.Bool("isSymmetricObstacles");
    const int width = MatchUtil::GetNumberOfWidth(rules.boardType);
    rules.firstDice =
        ReadSide(in, "firstTallDice", "firstHighJumpDice", "firstLowJumpDice", "first", width);
    rules.secondDice =
        ReadSide(in, "secondTallDice", "secondHighJumpDice", "secondLowJumpDice", "second", width);
    return rules;
}

}  // namespace Zelbar::Backend::Game::Rooms
