#pragma once

#include <optional>

#include "Match/MoveEntity.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// Writes moves the way an honest online client does: the core's partial update of the match
// document for one move, from the document as the store delivered it.
class OnlineMoveWriter {
public:
    // The update for `move` by the player whose turn it is, who has `timeLeft` left after it.
    static Store::Json UpdateFor(const Store::Json& match, const Match::MoveEntity& move,
                                 float timeLeft);
    // True when the update ends the match (a winner or a repetition).
    static bool EndsMatch(const Store::Json& update);

    // A move towards the own goal: a goal entry when there is one, else the legal move that
    // gains the most rows.
    static Match::MoveEntity RacingMove(const Store::Json& match);
    // The mover's last move undone when that is legal, else its first square move: two players
    // doing this repeat positions.
    static Match::MoveEntity ShufflingMove(const Store::Json& match);
    // A legal move that neither wins nor repeats a position, so a match can go on for long;
    // `seed` varies the choice. Nullopt when every move would end the match.
    static std::optional<Match::MoveEntity> LastingMove(const Store::Json& match, int seed);
    // The update as a client writes it whose JSON writer widens its float numbers to doubles
    // (179.7 becomes 179.6999969482422).
    static Store::Json Widened(Store::Json update);
};

}  // namespace Zelbar::Backend::Tests
