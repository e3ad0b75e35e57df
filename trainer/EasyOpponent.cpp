#include "EasyOpponent.h"

#include <algorithm>
#include <string>

namespace Zelbar::Trainer {

namespace {

using Learning::SelfPlayPosition;

constexpr const char* White = "white";
constexpr const char* Black = "black";

std::string TokenId(int token) {
    return token < SelfPlayPosition::Width
               ? std::string(White) + "-" + std::to_string(token)
               : std::string(Black) + "-" + std::to_string(SelfPlayPosition::NumTokens - 1 - token);
}

}  // namespace

EasyOpponent::EasyOpponent(std::uint64_t seed) {
    // White starts on row 0, so it is the first player of the helpers whoever moves first.
    _easy[0] = std::make_unique<Match::Solo::AIs::Easy>(
        SelfPlayPosition::Width, SelfPlayPosition::Depth, White, Black, White, nullptr);
    _easy[1] = std::make_unique<Match::Solo::AIs::Easy>(
        SelfPlayPosition::Width, SelfPlayPosition::Depth, Black, White, White, nullptr);
    _easy[0]->Seed(seed);
    _easy[1]->Seed(seed + 1);
}

int EasyOpponent::Choose(const SelfPlayPosition& position, int side, std::span<const int> legal) {
    Match::Solo::AIs::Tokens tokens;
    Match::TokensMap map(SelfPlayPosition::Width,
                         std::vector<std::vector<Match::TokenPtr>>(SelfPlayPosition::Depth));
    // The match order: white's tokens 0 .. 4, then black's 0 .. 4.
    for (const int token : {0, 1, 2, 3, 4, 9, 8, 7, 6, 5}) {
        auto entity = std::make_shared<Match::TokenEntity>();
        entity->id = TokenId(token);
        entity->playerId = token < SelfPlayPosition::Width ? White : Black;
        entity->positionX = position.SquareOf(token) % SelfPlayPosition::Width;
        entity->positionZ = position.SquareOf(token) / SelfPlayPosition::Width;
        entity->positionY = position.LevelOf(token);
        entity->height = 1;
        entity->jumpPower = 3;
        tokens.Set(entity->id, entity);
    }
    for (int square = 0; square < SelfPlayPosition::NumSquares; ++square) {
        for (int level = 0; level < position.Count(square); ++level) {
            map[static_cast<std::size_t>(square % SelfPlayPosition::Width)]
               [static_cast<std::size_t>(square / SelfPlayPosition::Width)]
                   .push_back(tokens.At(TokenId(position.At(square, level))));
        }
    }
    const auto behavior = _easy[static_cast<std::size_t>(side)]->Decide(tokens, map);
    const int from =
        behavior.MoveFrom->positionX + SelfPlayPosition::Width * behavior.MoveFrom->positionZ;
    const int action = behavior.MoveTo->isOnGoal
                           ? SelfPlayPosition::GoalAction(side, from)
                           : SelfPlayPosition::SquareAction(
                                 side, from,
                                 behavior.MoveTo->positionX +
                                     SelfPlayPosition::Width * behavior.MoveTo->positionZ);
    return std::find(legal.begin(), legal.end(), action) != legal.end() ? action : legal.front();
}

}  // namespace Zelbar::Trainer
