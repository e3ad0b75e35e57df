/*
 * Builds the bot for a player name and draws the random bot's moves from its own seeded generator.
 */
#include "Play/Bots.h"

#include "Common/Errors.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/OpponentFactory.h"
#include "Play/OpponentBot.h"

namespace Zelbar::Play {

Match::MoveEntity RandomBot::ChooseMove(const Match::MatchEntity& match) {
    const auto moves = Match::MatchRules::LegalMoves(match);
    if (moves.empty()) {
        throw Common::InvalidOperationError("Random has no move");
    }
    // Both ends of the distribution are inclusive, so the last index is size - 1. On an empty list
    // that would wrap around to a huge number, hence the check first.
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
}

std::unique_ptr<Bot> MakeBot(const std::string& name, const BotOptions& options) {
    if (name == "Random") {
        return std::make_unique<RandomBot>(options.seed);
    }
    if (Match::Solo::AIs::OpponentFactory::IsKnown(name)) {
        return std::make_unique<OpponentBot>(name, options);
    }
    throw BotSetupError("unknown player \"" + name +
                        "\" (Easy, Normal, MonteCarlo, Hard or Random)");
}

}  // namespace Zelbar::Play
