#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Creation/LayoutPlan.h"
#include "Game/Creation/MatchSeat.h"
#include "Match/MatchEntity.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Creation {

struct MatchTerms {
    std::string type;
    int season = 0;
    int timeLimit = 0;
    std::optional<std::string> roomId;
};

struct SeatedPlayer {
    MatchSeat seat;
    bool isFirst = false;
};

// Builds new match documents: every member of a match record in its order, the players'
// entries from their seats, their tokens from the layout, stored timestamps.
class MatchDocumentFactory {
public:
    // An id of the form the store gives added documents.
    static std::string NewMatchId();

    // The players' entries in the order given. Play starts at turn 1 with the first mover to
    // move (no turn player while the first mover has not joined a room yet).
    static Match::MatchEntity Build(const MatchTerms& terms, const LayoutPlan& plan,
                                    const std::vector<SeatedPlayer>& players);
    static Match::MatchPlayerEntity EntryOf(const SeatedPlayer& player, int timeLimit);
    static Store::Json ToDocument(const Match::MatchEntity& match);
};

}  // namespace Zelbar::Backend::Game::Creation
