/*
 * Turns a plan's dice and squares into token entities inside a match. PlaceSide is called once per
 * side and adds to the tokens already there, taking the board's size from the match, while
 * PlaceObstacles starts from an empty list, so repeating it does not pile obstacles up.
 */
#include "Game/Creation/LayoutPlacer.h"

#include "Match/StandardLayout.h"

namespace Zelbar::Backend::Game::Creation {

void LayoutPlacer::PlaceSide(Match::MatchEntity& match, const LayoutPlan& plan,
                             const std::string& playerId, bool isFirst,
                             const std::string& moveType) {
    const auto& dice = isFirst ? plan.firstDice : plan.secondDice;
    const int width = match.Width();
    const int depth = match.Depth();
    // Stops at the shorter of the two, so a short dice list leaves columns empty instead of being
    // read past its end.
    for (int n = 0; n < width && n < static_cast<int>(dice.size()); ++n) {
        const auto& die = dice[static_cast<std::size_t>(n)];
        const Match::LayoutSide side{playerId, isFirst, moveType, die.height, die.jumpPower};
        auto token = Match::StandardLayout::MakeToken(side, n, width, depth);
        // Copied out first, because the next call moves the token away and the order of its
        // arguments is not fixed.
        std::string key = token->id;
        match.tokens.Set(std::move(key), std::move(token));
    }
}

void LayoutPlacer::PlaceObstacles(Match::MatchEntity& match, const LayoutPlan& plan) {
    match.obstacles.clear();
    for (std::size_t n = 0; n < plan.obstacles.size(); ++n) {
        auto obstacle = std::make_shared<Match::TokenEntity>();
        obstacle->id = "obstacle-" + std::to_string(n);
        obstacle->playerId = ObstacleOwnerId;
        obstacle->positionX = plan.obstacles[n].x;
        obstacle->positionZ = plan.obstacles[n].z;
        obstacle->height = 1;
        match.obstacles.push_back(std::move(obstacle));
    }
}

}  // namespace Zelbar::Backend::Game::Creation
