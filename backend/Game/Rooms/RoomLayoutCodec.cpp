/*
 * Turns a layout's planned dice into JSON and back. Reading starts from the standard plan of the
 * match's board and lays the stored dice over it, so the board decides how many dice each side
 * gets.
 */
#include "Game/Rooms/RoomLayoutCodec.h"

#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
Store::Json DiceToJson(const std::vector<Creation::DiceShape>& dice) {
    auto json = Store::Json::array();
    for (const auto& die : dice) {
        json.push_back({{"height", die.height}, {"jumpPower", die.jumpPower}});
    }
    return json;
}

std::vector<Creation::DiceShape> DiceFromJson(const Store::Json& layout, const char* key,
                                              std::size_t width) {
    std::vector<Creation::DiceShape> dice;
    const auto found = layout.find(key);
    if (found != layout.end() && found->is_array()) {
        for (const auto& die : *found) {
            dice.push_back({die.value("height", 1), die.value("jumpPower", 3)});
        }
    }
    // Pads or cuts the list to the board's width: three stored dice on five columns gain two
    // ordinary ones at the end, and a missing key gives a full ordinary row.
    dice.resize(width, Creation::DiceShape::Of(Match::DiceKind::Ordinary));
    return dice;
}
}  // namespace

Store::Json RoomLayoutCodec::ToJson(const Creation::LayoutPlan& plan) {
    return {{"firstDice", DiceToJson(plan.firstDice)}, {"secondDice", DiceToJson(plan.secondDice)}};
}

Creation::LayoutPlan RoomLayoutCodec::FromMatch(const Store::Json& match) {
    auto plan = Creation::LayoutPlan::Standard(
        match.value("boardType", std::string(Match::Common::MatchUtil::SmallBoardType)));
    // The default covers a missing member only; a stored null fails the object test and leaves the
    // standard dice.
    const auto& layout = match.value(Member, Store::Json::object());
    if (layout.is_object()) {
        plan.firstDice = DiceFromJson(layout, "firstDice", plan.firstDice.size());
        plan.secondDice = DiceFromJson(layout, "secondDice", plan.secondDice.size());
    }
    return plan;
}

}  // namespace Zelbar::Backend::Game::Rooms
