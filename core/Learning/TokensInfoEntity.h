#pragma once

#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Learning {

// The position handed to an opponent: the token map, the tokens map and a fixed numbering of the
// tokens (first player's 0 .. C-1, then the second player's C-1 .. 0).
class TokensInfoEntity {
public:
    // Shares the token objects of the match (the map itself is copied, its tokens are not).
    // Throws KeyNotFoundError when a "{player}-{n}" token is missing.
    TokensInfoEntity(Zelbar::Common::OrderedMap<Match::TokenPtr> tokens, Match::TokensMap tokensMap,
                     const std::string& firstPlayerId, const std::string& secondPlayerId,
                     int boardWidth);
    // A fresh standard starting position for self-play.
    TokensInfoEntity(int boardWidth, int boardDepth, const std::string& whitePlayerId,
                     const std::string& blackPlayerId);

    Zelbar::Common::OrderedMap<Match::TokenPtr> Tokens;
    Match::TokensMap TokensMap;

    // Position k in the numbering; with isInverse, 2C - 1 - k. Throws InvalidOperationError
    // "Invalid tokenId: " + id for a token outside the numbering.
    int GetTokenIndex(const std::string& tokenId, bool isInverse) const;

private:
    std::vector<Match::TokenPtr> _tokenList;
};

}  // namespace Zelbar::Learning
