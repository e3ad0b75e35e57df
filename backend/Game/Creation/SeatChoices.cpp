/*
 * Reads a player's choices from request parameters and then checks them, the season before the
 * move type, so a request wrong in both is reported for its season.
 */
#include "Game/Creation/SeatChoices.h"

#include "Game/Common/FunctionParameters.h"

namespace Zelbar::Backend::Game::Creation {

SeatChoices SeatChoices::Read(const Store::Json& parameters, int currentSeason) {
    using Common::FunctionParameters;
    const FunctionParameters in(parameters);
    // Braces fill the members in declaration order, so these calls must keep the order of the
    // struct.
    SeatChoices choices{in.Int("season"), in.String("tokenMoveType"), in.Bool("isShinyName")};
    if (choices.season != currentSeason) {
        FunctionParameters::Fail("the parameter \"season\" must be the current season " +
                                 std::to_string(currentSeason));
    }
    if (choices.tokenMoveType != "Normal" && choices.tokenMoveType != "Teleport") {
        FunctionParameters::Fail(
            "the parameter \"tokenMoveType\" must be \"Normal\" or \"Teleport\"");
    }
    return choices;
}

}  // namespace Zelbar::Backend::Game::Creation
