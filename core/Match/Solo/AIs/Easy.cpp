/*
 * Picks a move by trying rules in a fixed order and returning the first one that yields a result.
 * MakeDecision is the armed entry point: it runs Decide on the position held in TokensInfo and
 * raises either the move or the caught exception on Behavior. The helper rules return nullopt when
 * they do not apply, which passes control to the next rule. Their choices draw from the shared
 * Random, so a repeated seed needs the same sequence of calls to give the same moves.
 */
#include "Match/Solo/AIs/Easy.h"

#include <exception>

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

// items must not be empty: size() - 1 would wrap round to the largest index. The result refers
// into items, so the vector has to outlive it.
template <class T>
const T& PickUniform(const std::vector<T>& items, std::mt19937_64& random) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

}  // namespace

Easy::Easy(int width, int depth, std::string aiId, std::string playerId, std::string firstPlayerId,
           Learning::ZelbarAgent* agent)
    : AIable(width, depth, std::move(aiId), std::move(playerId), std::move(firstPlayerId), agent) {}

void Easy::MakeDecision() {
    if (!CanMakeDecision) {
        return;
    }
    // Disarmed before deciding and not touched afterwards, so a listener that arms the opponent
    // again during Raise keeps its request.
    CanMakeDecision = false;
    BehaviorResult result;
    try {
        result = Decide(TokensInfo->Tokens, TokensInfo->TokensMap);
    } catch (const std::exception&) {
        // A failure travels to the listeners as a result, so they hear of it the same way as of a
        // move.
        result = std::current_exception();
    }
    Behavior.Raise(result);
}

AIBehaviorEntity Easy::Decide(const Tokens& tokens, const TokensMap& tokensMap) {
    if (auto perfect = PerfectGameBehavior(tokens, true)) {
        // The other rules build their moves with score 0 as well, so the score says nothing about
        // which rule fired.
        perfect->Score = 0;
        return *perfect;
    }
    const auto movable = FindMovableTokens(tokens, true);
    if (auto goal = GoalBehavior(movable)) {
        return *goal;
    }
    // Tokens standing on a human token are set aside first; they come back when nothing else is
    // movable, or at the end when the others have no step.
    auto candidates = FindTokensWithNoBeneathOpponent(tokens, movable);
    if (candidates.empty()) {
        candidates = movable;
    }
    if (auto climb = ClimbBehavior(tokens, candidates)) {
        return *climb;
    }
    if (auto forward = ForwardBehavior(tokensMap, candidates)) {
        return *forward;
    }
    // Every forward square is full or off the board: any step beats waiting for the clock.
    if (auto step = AnySquareBehavior(tokensMap, candidates)) {
        return *step;
    }
    if (auto step = AnySquareBehavior(tokensMap, movable)) {
        return *step;
    }
    // An empty movable list also ends here, since each rule above returns nullopt for it.
    throw Zelbar::Common::InvalidOperationError("Easy has no move");
}

std::optional<AIBehaviorEntity> Easy::GoalBehavior(const std::vector<TokenPtr>& movable) {
    std::vector<TokenPtr> inGoalRow;
    for (const auto& token : movable) {
        if (CanGoal(*token, true)) {
            inGoalRow.push_back(token);
        }
    }
    if (inGoalRow.empty()) {
        return std::nullopt;
    }
    const auto& from = PickUniform(inGoalRow, Random);
    // The goal flag is set on a clone, so the token in the match keeps its state; the square stays
    // the same.
    auto to = TokenEntity::CloneEntity(*from);
    to->isOnGoal = true;
    return AIBehaviorEntity{0, from, std::move(to), true};
}

std::optional<AIBehaviorEntity> Easy::ClimbBehavior(const Tokens& tokens,
                                                    const std::vector<TokenPtr>& candidates) {
    // List order decides between candidates: the first with a target climbs, and chance picks only
    // among that token's own targets.
    for (const auto& candidate : candidates) {
        const auto targets = FindAdjacentY0OpponentTokens(tokens, *candidate);
        if (targets.empty()) {
            continue;
        }
        const auto& target = PickUniform(targets, Random);
        auto to = TokenEntity::CloneEntity(*candidate);
        to->positionX = target->positionX;
        to->positionZ = target->positionZ;
        to->positionY = target->positionY + 1;
        return AIBehaviorEntity{0, candidate, std::move(to), true};
    }
    return std::nullopt;
}

std::optional<AIBehaviorEntity> Easy::ForwardBehavior(const TokensMap& tokensMap,
                                                      const std::vector<TokenPtr>& candidates) {
    // Drawing candidates until one steps forward picks uniformly among those that can, so pick
    // among those directly and stay bounded.
    std::vector<std::size_t> steppers;
    std::vector<std::vector<TokenPtr>> movesOf;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Stored for candidates that cannot step forward too, so that one index fits both
        // candidates and movesOf.
        movesOf.push_back(FindPossibleMoveToTokens(tokensMap, *candidates[i]));
        if (ChoseMoveToToken(*candidates[i], movesOf.back(), MoveType::Forward)) {
            steppers.push_back(i);
        }
    }
    if (steppers.empty()) {
        return std::nullopt;
    }
    const std::size_t chosen = PickUniform(steppers, Random);
    const MoveType direction = ChoseMoveType(AIMoveRateEntity{1, 0, 0});
    auto to = ChoseMoveToToken(*candidates[chosen], movesOf[chosen], direction);
    return AIBehaviorEntity{0, candidates[chosen], std::move(to), true};
}

// Chance is spread over steps, not tokens: a token with three open squares is three times as
// likely to move as one with a single square.
std::optional<AIBehaviorEntity> Easy::AnySquareBehavior(const TokensMap& tokensMap,
                                                        const std::vector<TokenPtr>& tokens) {
    std::vector<std::pair<TokenPtr, TokenPtr>> steps;
    for (const auto& token : tokens) {
        for (auto& move : FindPossibleMoveToTokens(tokensMap, *token)) {
            steps.emplace_back(token, std::move(move));
        }
    }
    if (steps.empty()) {
        return std::nullopt;
    }
    const auto& [from, to] = PickUniform(steps, Random);
    return AIBehaviorEntity{0, from, to, true};
}

}  // namespace Zelbar::Match::Solo::AIs
