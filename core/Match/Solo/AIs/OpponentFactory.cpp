/*
 * Maps a difficulty name to a newly built opponent that the caller owns. IsKnown checks a name
 * against Difficulties, while Create compares it with its own literals, so a new difficulty has to
 * be added in both places. The id strings are moved into the opponent, which works because each
 * branch returns or throws.
 */
#include "Match/Solo/AIs/OpponentFactory.h"

#include <algorithm>

#include "Common/Errors.h"
#include "Match/Solo/AIs/Easy.h"
#include "Match/Solo/AIs/Hard.h"
#include "Match/Solo/AIs/MonteCarlo.h"
#include "Match/Solo/AIs/Normal.h"

namespace Zelbar::Match::Solo::AIs {

bool OpponentFactory::IsKnown(std::string_view difficulty) {
    // The match is exact, so "easy" is not known.
    return std::find(Difficulties.begin(), Difficulties.end(), difficulty) != Difficulties.end();
}

std::unique_ptr<AIable> OpponentFactory::Create(
    std::string_view difficulty, int width, int depth, std::string aiId, std::string playerId,
    std::string firstPlayerId, Learning::ZelbarAgent* agent,
    std::shared_ptr<const Learning::MlpPolicy> valueNetwork) {
    if (difficulty == "Easy") {
        return std::make_unique<Easy>(width, depth, std::move(aiId), std::move(playerId),
                                      std::move(firstPlayerId), agent);
    }
    if (difficulty == "MonteCarlo") {
        return std::make_unique<MonteCarlo>(width, depth, std::move(aiId), std::move(playerId),
                                            std::move(firstPlayerId), agent);
    }
    if (difficulty == "Normal") {
        // The board is tested before the agent: a 6x7 request without an agent reports the board
        // size.
        if (width != 5 || depth != 6) {
            throw Zelbar::Common::InvalidOperationError(
                "The Normal opponent plays the 5x6 board only, not " + std::to_string(width) + "x" +
                std::to_string(depth));
        }
        if (agent == nullptr || agent->Runtime() == nullptr) {
            throw Zelbar::Common::InvalidOperationError(
                "The Normal opponent needs an agent attached to a runtime");
        }
        return std::make_unique<Normal>(width, depth, std::move(aiId), std::move(playerId),
                                        std::move(firstPlayerId), agent);
    }
    if (difficulty == "Hard") {
        // A null valueNetwork is passed on as it is; this branch does no checks of its own, so
        // refusals come from building Hard.
        return std::make_unique<Hard>(width, depth, std::move(aiId), std::move(playerId),
                                      std::move(firstPlayerId), agent,
                                      HardSettings{.Value = std::move(valueNetwork)});
    }
    throw Zelbar::Common::InvalidOperationError("Unknown difficulty: \"" + std::string(difficulty) +
                                                "\" (Easy, Normal, MonteCarlo or Hard)");
}

}  // namespace Zelbar::Match::Solo::AIs
