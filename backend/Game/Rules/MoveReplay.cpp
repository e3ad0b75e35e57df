/*
 * Works out which move a write claims by comparing tokens before and after, then asks the match
 * rules whether that move is legal from the earlier position. The comparison runs on the JSON, and
 * only the match before the write is decoded in full. Refusals are thrown as RuleViolation, while
 * decoding errors pass through to the caller.
 */
#include "Game/Rules/MoveReplay.h"

#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleViolation.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"

namespace Zelbar::Backend::Game::Rules {

using Match::Json::MatchJsonCodec;

std::string MoveReplay::MovedTokenId(const Store::Json& before, const Store::Json& after) {
    const auto& was = JsonEquivalence::MemberOf(before, "tokens");
    const auto& is = JsonEquivalence::MemberOf(after, "tokens");
    // Equal key lists also guarantee that is[id] below finds every token; looking up an absent key
    // in a const object is not allowed.
    if (!is.is_object() || JsonEquivalence::KeysOf(was) != JsonEquivalence::KeysOf(is)) {
        throw RuleViolation(DenialCodes::IllegalMove,
                            "tokens must keep the same token ids in the same order");
    }
    std::vector<std::string> moved;
    for (const auto& [id, token] : was.items()) {
        // Equivalent values may be spelled differently, such as 2 and 2.0. A strict comparison
        // would count every token as moved when a client writes whole numbers as doubles.
        if (!JsonEquivalence::Equivalent(token, is[id])) {
            moved.push_back(id);
        }
    }
    if (moved.size() != 1) {
        throw RuleViolation(
            DenialCodes::IllegalMove,
            "a move changes exactly one token; this write changes " + std::to_string(moved.size()));
    }
    return moved.front();
}

Match::MoveEntity MoveReplay::LegalMoveTo(const Match::MatchEntity& match,
                                          const std::string& tokenId, const Store::Json& written) {
    const auto token = MatchJsonCodec::TokenFromJson(written, "tokens." + tokenId);
    // The search uses the goal flag, column and row. The written positionY is not passed on, so a
    // found move says nothing about whether that level was right.
    const auto move = Match::MatchRules::FindLegalMove(match, tokenId, token->isOnGoal,
                                                       token->positionX, token->positionZ);
    if (!move) {
        throw RuleViolation(
            DenialCodes::IllegalMove,
            "token " + tokenId + " cannot move " +
                (token->isOnGoal ? std::string("into its goal")
                                 : "to column " + std::to_string(token->positionX) + ", row " +
                                       std::to_string(token->positionZ)));
    }
    return *move;
}

FoundMove MoveReplay::Find(const Store::Json& before, const Store::Json& after) {
    const auto tokenId = MovedTokenId(before, after);
    auto match = MatchJsonCodec::FromDocument(before);
    auto move = LegalMoveTo(match, tokenId, after["tokens"][tokenId]);
    return FoundMove{std::move(match), std::move(move)};
}

}  // namespace Zelbar::Backend::Game::Rules
