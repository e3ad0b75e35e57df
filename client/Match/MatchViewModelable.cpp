/*
 * Answers turn and opponent questions from the current match and the local id, and announces a new
 * spectator count only when it really changes.
 */
#include "Match/MatchViewModelable.h"

namespace Zelbar::Match {

MatchViewModelable::MatchViewModelable(QObject* parent) : QObject(parent) {}

bool MatchViewModelable::GetIsMyTurn() const {
    // An empty id never matches, even when turnPlayerId is empty too.
    return !_myId.empty() && _match.turnPlayerId == _myId;
}

const std::string& MatchViewModelable::GetOpponentId() const {
    return _match.GetOpponentId(_myId);
}

void MatchViewModelable::SetNumSpectators(int numSpectators) {
    if (numSpectators == _numSpectators) {
        return;
    }
    _numSpectators = numSpectators;
    Q_EMIT NumSpectatorsChanged(numSpectators);
}

}  // namespace Zelbar::Match
