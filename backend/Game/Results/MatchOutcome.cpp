/*
 * Reads a match document into the outcome that the results are worked out from. A missing or
 * mistyped winner, season, spectator list or player list reads as empty or zero instead of
 * failing. Players are collected first without a result; SetResults then gives them a draw, a win
 * and a loss, or nothing, which leaves the match no contest.
 */
#include "Game/Results/MatchOutcome.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"

namespace Zelbar::Backend::Game::Results {

namespace {
using Common::DocumentMembers;

std::optional<std::string> WinnerOf(const Store::Json& match) {
    const auto found = match.find("winner");
    return found != match.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                      : std::nullopt;
}

int SpectatorsOf(const Store::Json& match) {
    const auto found = match.find("spectators");
    return found != match.end() && found->is_object() ? static_cast<int>(found->size()) : 0;
}

std::vector<MatchOutcome::Player> PlayersOf(const Store::Json& match) {
    std::vector<MatchOutcome::Player> players;
    const auto found = match.find("players");
    if (found == match.end() || !found->is_object()) {
        return players;
    }
    // An entry that is not an object is left out, which also lowers the player count that
    // SetResults needs to be 2.
    for (const auto& [id, entry] : found->items()) {
        if (!entry.is_object()) {
            continue;
        }
        players.push_back({id, DocumentMembers::TextOf(entry, "name"),
                           DocumentMembers::IsTrue(entry, "isShinyName"),
                           DocumentMembers::IsTrue(entry, "isFirst"), std::nullopt});
    }
    return players;
}

bool MadeAMove(const Store::Json& match, const std::string& playerId) {
    const auto records = match.find("records");
    if (records == match.end() || !records->is_array()) {
        return false;
    }
    for (const auto& record : *records) {
        // A record that is not an object cannot be searched, so the end iterator stands in, and
        // the is_object test below skips it before the iterator is used.
        const auto token = record.is_object() ? record.find("tokenTo") : record.end();
        if (record.is_object() && token != record.end() &&
            DocumentMembers::TextOf(*token, "playerId") == playerId) {
            return true;
        }
    }
    return false;
}

void SetResults(const Store::Json& match, std::vector<MatchOutcome::Player>& players) {
    if (players.size() != 2) {
        return;
    }
    // Goes before the winner and the move check, so a repetition is a draw for both even when a
    // winner is stored or a player never moved.
    if (DocumentMembers::IsTrue(match, "isRepetition")) {
        for (auto& player : players) {
            player.result = RatingRule::Result::Draw;
        }
        return;
    }
    const auto winner = WinnerOf(match);
    if (!winner || (players[0].playerId != *winner && players[1].playerId != *winner)) {
        return;
    }
    // Aborted: a loser who never moved (retired, timed out or left before its first move)
    // gives nobody points, so throwaway accounts cannot feed a ranking.
    const auto& loser = players[0].playerId == *winner ? players[1] : players[0];
    if (!MadeAMove(match, loser.playerId)) {
        return;
    }
    // With players a and b and the winner "b", a is the loser: once a has a move on record, a gets
    // Lose and b gets Win.
    for (auto& player : players) {
        player.result =
            player.playerId == *winner ? RatingRule::Result::Win : RatingRule::Result::Lose;
    }
}
}  // namespace

MatchOutcome MatchOutcome::Of(const Store::Json& match) {
    MatchOutcome outcome;
    outcome.type = DocumentMembers::TextOf(match, "type");
    const auto season = match.find("season");
    // A season stored as text or with a fraction stays empty.
    if (season != match.end() && season->is_number_integer()) {
        outcome.season = season->get<int>();
    }
    outcome.isRated = Zelbar::Common::Constants::IsRatingMatch(outcome.type);
    outcome.isPerfectGame = DocumentMembers::IsTrue(match, "isPerfectGame");
    outcome.spectators = SpectatorsOf(match);
    outcome.players = PlayersOf(match);
    SetResults(match, outcome.players);
    return outcome;
}

}  // namespace Zelbar::Backend::Game::Results
