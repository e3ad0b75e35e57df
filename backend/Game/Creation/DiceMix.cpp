/*
 * Deals one side's dice: special kinds go in first, ordinary dice fill the remaining columns, and
 * a shuffle then spreads them all.
 */
#include "Game/Creation/DiceMix.h"

#include <algorithm>

namespace Zelbar::Backend::Game::Creation {

std::vector<DiceShape> DiceMix::Deal(int width, std::mt19937& rng) const {
    std::vector<DiceShape> dice;
    const auto add = [&dice](int count, Match::DiceKind kind) {
        for (int i = 0; i < count; ++i) {
            dice.push_back(DiceShape::Of(kind));
        }
    };
    add(tall, Match::DiceKind::Tall);
    add(highJump, Match::DiceKind::HighJump);
    add(lowJump, Match::DiceKind::LowJump);
    // Width 5 with two specials adds 3 here; a negative count would add none.
    add(width - static_cast<int>(dice.size()), Match::DiceKind::Ordinary);
    std::shuffle(dice.begin(), dice.end(), rng);
    return dice;
}

}  // namespace Zelbar::Backend::Game::Creation
