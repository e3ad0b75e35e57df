#pragma once

#include <string>
#include <vector>

#include "Common/Json.h"
#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"

namespace Zelbar::Match::Online {

// A field of a match document as the names on the way to it: {"players", id, "timeLeft"}.
// Names are kept apart so that a name holding a dot can never pass for a nested field.
using FieldPath = std::vector<std::string>;

struct FieldChange {
    FieldPath path;
    Zelbar::Common::Json value;

    bool operator==(const FieldChange&) const = default;
};

// The partial update of a match document that a player's online move writes, and nothing
// else: previousMovedToken, the mover's timeLeft, records, tokens, turnCount + 1,
// and the outcome (isRepetition, or winner and isPerfectGame, or turnPlayerId). The client
// writes it, and the backend checks a client's write against it.
class MoveUpdate {
public:
    // `match` is the match before the move, `move` one of its legal moves (IllegalMoveError
    // otherwise), `timeLeft` the mover's clock after it.
    static MoveUpdate For(const MatchEntity& match, const MoveEntity& move, float timeLeft);

    const std::vector<FieldChange>& Changes() const { return _changes; }
    MoveOutcome Outcome() const { return _outcome; }
    // The match after the move.
    const MatchEntity& After() const { return _after; }

    // The wire form: {"players.<id>.timeLeft": 55.0, ...}. Throws InvalidOperationError when
    // a name holds a dot, as such a path cannot be written as one.
    Zelbar::Common::Json ToUpdateMap() const;
    // Writes every change into `document`, as the store applies a partial update.
    void ApplyTo(Zelbar::Common::Json& document) const;

private:
    MoveUpdate(std::vector<FieldChange> changes, MoveOutcome outcome, MatchEntity after)
        : _changes(std::move(changes)), _outcome(outcome), _after(std::move(after)) {}

    std::vector<FieldChange> _changes;
    MoveOutcome _outcome;
    MatchEntity _after;
};

}  // namespace Zelbar::Match::Online
