/*
 * Builds the fixed numbering of a position's tokens and answers lookups in it. One constructor
 * takes an existing token map and finds each token by its built id; the other makes fresh tokens
 * and fills both public maps from the list. Either way the private list holds the same shared
 * objects as the maps, and its order is the numbering that GetTokenIndex searches.
 */
#include "Learning/TokensInfoEntity.h"

#include <algorithm>
#include <utility>

#include "Common/Errors.h"

namespace Zelbar::Learning {

namespace {

std::string TokenId(const std::string& playerId, int index) {
    return playerId + "-" + std::to_string(index);
}

Match::TokenPtr MakeStartToken(const std::string& playerId, int index, int x, int z) {
    auto token = std::make_shared<Match::TokenEntity>();
    token->id = TokenId(playerId, index);
    token->playerId = playerId;
    token->positionX = x;
    token->positionY = 0;
    token->positionZ = z;
    token->isOnGoal = false;
    token->height = 1;
    return token;
}

}  // namespace

TokensInfoEntity::TokensInfoEntity(Zelbar::Common::OrderedMap<Match::TokenPtr> tokens,
                                   Match::TokensMap tokensMap, const std::string& firstPlayerId,
                                   const std::string& secondPlayerId, int boardWidth)
    : Tokens(std::move(tokens)), TokensMap(std::move(tokensMap)) {
    // The parameter was moved from in the initializer list, so the lookups below must read the
    // member Tokens.
    _tokenList.reserve(static_cast<std::size_t>(2 * boardWidth));
    for (int n = 0; n < boardWidth; ++n) {
        _tokenList.push_back(Tokens.At(TokenId(firstPlayerId, n)));
    }
    for (int n = boardWidth - 1; n >= 0; --n) {
        _tokenList.push_back(Tokens.At(TokenId(secondPlayerId, n)));
    }
}

TokensInfoEntity::TokensInfoEntity(int boardWidth, int boardDepth, const std::string& whitePlayerId,
                                   const std::string& blackPlayerId)
    : TokensMap(static_cast<std::size_t>(boardWidth),
                std::vector<std::vector<Match::TokenPtr>>(static_cast<std::size_t>(boardDepth))) {
    for (int n = 0; n < boardWidth; ++n) {
        _tokenList.push_back(MakeStartToken(whitePlayerId, n, n, 0));
    }
    // The second player's row is mirrored: with width 5, token 4 stands in column 0 and token 0 in
    // column 4.
    for (int n = boardWidth - 1; n >= 0; --n) {
        _tokenList.push_back(MakeStartToken(blackPlayerId, n, boardWidth - 1 - n, boardDepth - 1));
    }
    // One token per square at level 0, so every square's list is already sorted.
    for (const auto& token : _tokenList) {
        Tokens.Set(token->id, token);
        TokensMap[static_cast<std::size_t>(token->positionX)]
                 [static_cast<std::size_t>(token->positionZ)]
                     .push_back(token);
    }
}

int TokensInfoEntity::GetTokenIndex(const std::string& tokenId, bool isInverse) const {
    // A linear search by id, so a token object from another position matches too if its id is the
    // same.
    const auto it =
        std::find_if(_tokenList.begin(), _tokenList.end(),
                     [&](const Match::TokenPtr& token) { return token->id == tokenId; });
    if (it == _tokenList.end()) {
        throw Zelbar::Common::InvalidOperationError("Invalid tokenId: " + tokenId);
    }
    const int index = static_cast<int>(it - _tokenList.begin());
    // With ten tokens, index 5 becomes 10 - 1 - 5 = 4 when inverted.
    return isInverse ? static_cast<int>(_tokenList.size()) - 1 - index : index;
}

}  // namespace Zelbar::Learning
