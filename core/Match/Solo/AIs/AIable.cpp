/*
 * Turns a board position into the token records the move helpers search, runs an opponent's
 * decision over them and converts the chosen record back into a move. Decide drives that path:
 * TokensOf and TokensMapOf build the records, MoveTokenRequest arms the opponent, MakeDecision and
 * PumpDecision run it, and ToMove translates what arrives through Behavior. A token's place in the
 * position is also its place in the record map, and a chosen record keeps the id of the moving
 * token; ToMove depends on both. The random choices share one generator, so a seed repeats play
 * only when the draws come in the same order.
 */
#include "Match/Solo/AIs/AIable.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

// A full stack of ordinary dice: nothing may climb onto it.
constexpr std::size_t kMaxStack = 3;

// The policy's number of a token named "{player}-{n}" (TokensOf's inverse), else none.
int NumberOf(const TokenEntity& token, int side, int width) {
    // The id must be the player id, a dash and exactly one digit below width. With width 5, "p-4"
    // passes for player "p", while "p-5" and "p-12" give NoToken.
    const std::string& id = token.id;
    if (id.size() != token.playerId.size() + 2 ||
        id.compare(0, token.playerId.size(), token.playerId) != 0 ||
        id[token.playerId.size()] != '-' || id.back() < '0' || id.back() - '0' >= width) {
        return Match::Position::NoToken;
    }
    const int n = id.back() - '0';
    // Side 1 counts down from the top so the two sides never share a number: with width 5, side 0
    // has 0 to 4, and token 2 of side 1 becomes 2 * 5 - 1 - 2 = 7.
    return side == 0 ? n : 2 * width - 1 - n;
}

// Scans all tokens of both sides, so a token is also covered by one of its own side.
bool IsCovered(const Tokens& tokens, const TokenEntity& token) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const auto& entry) { return entry.second->IsUpperOf(token); });
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// The first player's goal is the last row and the other side's is row 0: with depth 7, rows 6 and
// 0. The goal rows are computed from the parameters before these are moved into the id members.
// Members initialise in declaration order, so the goal rows must stay declared ahead of the ids in
// the header.
AIable::AIable(int width, int depth, std::string aiId, std::string playerId,
               std::string firstPlayerId, Learning::ZelbarAgent* agent)
    : Width(width),
      Depth(depth),
      AiGoalZPosition(aiId == firstPlayerId ? depth - 1 : 0),
      PlayerGoalZPosition(playerId == firstPlayerId ? depth - 1 : 0),
      AiId(std::move(aiId)),
      PlayerId(std::move(playerId)),
      FirstPlayerId(std::move(firstPlayerId)),
      Agent(agent),
      Random(ClockSeed()) {}

// Must run before MakeDecision, which does nothing while CanMakeDecision is false. The snapshot of
// an earlier turn is replaced, and the player ids are passed in playing order, not as computer and
// human.
void AIable::MoveTokenRequest(const Tokens& tokens, const TokensMap& tokensMap) {
    const std::string& secondPlayerId = PlayerId == FirstPlayerId ? AiId : PlayerId;
    TokensInfo.emplace(tokens, tokensMap, FirstPlayerId, secondPlayerId, Width);
    CanMakeDecision = true;
}

// Movable means only that nothing lies on top; whether a neighbour square has room is tested later
// by FindPossibleMoveToTokens. With isAI false it picks the tokens that are not the computer's.
// The results are clones, so changing them leaves the given records alone.
std::vector<TokenPtr> AIable::FindMovableTokens(const Tokens& tokens, bool isAI) const {
    std::vector<TokenPtr> movable;
    for (const auto& [id, token] : tokens) {
        if ((token->playerId == AiId) == isAI && !IsCovered(tokens, *token)) {
            movable.push_back(TokenEntity::CloneEntity(*token));
        }
    }
    return movable;
}

// Keeps the tokens that can leave without uncovering an opponent's token. Opponent here means any
// player other than the computer, so the input is expected to hold the computer's tokens. The
// returned pointers are those passed in, not clones.
std::vector<TokenPtr> AIable::FindTokensWithNoBeneathOpponent(
    const Tokens& tokens, const std::vector<TokenPtr>& movableTokens) const {
    std::vector<TokenPtr> found;
    for (const auto& movable : movableTokens) {
        const bool aboveOpponent = std::any_of(tokens.begin(), tokens.end(), [&](const auto& e) {
            return e.second->playerId != AiId && movable->IsUpperOf(*e.second);
        });
        if (!aboveOpponent) {
            found.push_back(movable);
        }
    }
    return found;
}

// Finds the human tokens that can be climbed from the given token: on the ground, uncovered and on
// one of the eight surrounding squares.
std::vector<TokenPtr> AIable::FindAdjacentY0OpponentTokens(
    const Tokens& tokens, const TokenEntity& myMoveFromToken) const {
    std::vector<TokenPtr> found;
    for (const auto& [id, token] : tokens) {
        if (token->playerId != AiId && token->positionY == 0 && !IsCovered(tokens, *token) &&
            IsAdjacent(*token, myMoveFromToken)) {
            found.push_back(TokenEntity::CloneEntity(*token));
        }
    }
    return found;
}

// The rules' neighbour order, from the one move generator's board; the helpers' own test is a
// stack of fewer than three elements (the rules' jump test, for ordinary dice).
std::vector<TokenPtr> AIable::FindPossibleMoveToTokens(const TokensMap& tokensMap,
                                                       const TokenEntity& moveFromToken) const {
    std::vector<TokenPtr> moves;
    const auto& geometry = Match::BoardGeometry::Of(Width, Depth);
    // Neighbours are looked up by square index, which exists only for a place on the board; a
    // token elsewhere has no moves.
    if (!geometry.Inside(moveFromToken.positionX, moveFromToken.positionZ)) {
        return moves;
    }
    const auto from = static_cast<std::size_t>(
        geometry.SquareOf(moveFromToken.positionX, moveFromToken.positionZ));
    for (int i = 0; i < geometry.NumNeighbours[from]; ++i) {
        const auto to =
            static_cast<std::size_t>(geometry.Neighbours[from][static_cast<std::size_t>(i)]);
        const int x = geometry.Column[to];
        const int z = geometry.Row[to];
        const auto& square =
            tokensMap.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(z));
        if (square.size() >= kMaxStack) {
            continue;
        }
        // The clone keeps the id of the moving token, which is how ToMove later finds the token to
        // move. Levels count from 0, so the stack size is the landing level: a square holding two
        // elements gives level 2, and one holding three was skipped above.
        auto move = TokenEntity::CloneEntity(moveFromToken);
        move->positionX = x;
        move->positionZ = z;
        move->positionY = static_cast<int>(square.size());
        moves.push_back(std::move(move));
    }
    return moves;
}

// Tokens are added in map order, so the index of each token in the position matches its entry in
// the map.
Match::Position AIable::PositionOf(const Tokens& tokens, const TokensMap& tokensMap) const {
    Match::Position position(Width, Depth);
    for (const auto& [id, token] : tokens) {
        Match::Position::Element element;
        element.Column = token->positionX;
        element.Row = token->positionZ;
        element.Level = token->positionY;
        element.Height = token->height;
        element.JumpPower = token->jumpPower;
        element.IsOnGoal = token->isOnGoal;
        element.Side = token->playerId == AiId ? AiSide() : 1 - AiSide();
        element.Number = NumberOf(*token, element.Side, Width);
        position.AddToken(element);
    }
    for (const auto& column : tokensMap) {
        for (const auto& square : column) {
            for (const auto& element : square) {
                // The map holds tokens and obstacles alike; only ids unknown to the token map are
                // obstacles, otherwise each token would be added twice.
                if (!tokens.Contains(element->id)) {
                    position.AddObstacle(element->positionX, element->positionZ, element->positionY,
                                         element->height);
                }
            }
        }
    }
    // Sealing comes last, once every token and obstacle is in, and makes the computer the side to
    // move.
    position.Seal(AiSide());
    return position;
}

AIable::MoveType AIable::ChoseMoveType(const AIMoveRateEntity& moveRateEntity) {
    const int total = moveRateEntity.Forward + moveRateEntity.Lateral + moveRateEntity.Backward;
    if (total <= 0) {
        // An empty range to draw from: no direction can match.
        throw Zelbar::Common::InvalidOperationError("Invalid AIMoveRate");
    }
    // Weights 6, 3 and 1 give a draw from 0 to 9: 0 to 5 is Forward, 6 to 8 Lateral and 9
    // Backward. A direction with weight 0 is never chosen.
    const int r = std::uniform_int_distribution<int>(0, total - 1)(Random);
    if (r < moveRateEntity.Forward) {
        return MoveType::Forward;
    }
    if (r < moveRateEntity.Forward + moveRateEntity.Lateral) {
        return MoveType::Lateral;
    }
    return MoveType::Backward;
}

TokenPtr AIable::ChoseMoveToToken(const TokenEntity& moveFromToken,
                                  const std::vector<TokenPtr>& moveToTokens, MoveType moveType) {
    // Rows grow towards the goal unless the goal lies beyond row 0.
    const int towardsGoal = AiGoalZPosition != 0 ? 1 : -1;
    std::vector<TokenPtr> kept;
    for (const auto& candidate : moveToTokens) {
        // The sign makes a positive step mean closer to the computer's goal. With the goal at row
        // 0, going from row 3 to row 2 gives (2 - 3) * -1 = 1, which is Forward.
        const int step = (candidate->positionZ - moveFromToken.positionZ) * towardsGoal;
        const bool wanted = (moveType == MoveType::Forward && step > 0) ||
                            (moveType == MoveType::Lateral && step == 0) ||
                            (moveType == MoveType::Backward && step < 0);
        if (wanted) {
            kept.push_back(candidate);
        }
    }
    // No candidate lies in the wanted direction, so the caller has to handle null. Returning here
    // also keeps size() - 1 below from wrapping around on an empty list.
    if (kept.empty()) {
        return nullptr;
    }
    return kept[std::uniform_int_distribution<std::size_t>(0, kept.size() - 1)(Random)];
}

// Compares the row only; level and covering tokens play no part.
bool AIable::CanGoal(const TokenEntity& tokenEntity, bool isAi) const {
    return tokenEntity.positionZ == (isAi ? AiGoalZPosition : PlayerGoalZPosition);
}

// Looks for a single climb that leaves the other side with no uncovered token, and returns nothing
// when it finds none. It works for either side: isAI picks whose tokens count as mine and the sign
// of the score.
std::optional<AIBehaviorEntity> AIable::PerfectGameBehavior(const Tokens& tokens, bool isAI) const {
    const std::string& side = isAI ? AiId : PlayerId;
    std::vector<TokenPtr> mine;
    std::vector<TokenPtr> theirs;
    for (const auto& [id, token] : tokens) {
        (token->playerId == side ? mine : theirs).push_back(token);
    }

    std::vector<std::string> covered;
    std::vector<TokenPtr> candidates;
    for (const auto& m : mine) {
        bool standsOnTheirs = false;
        for (const auto& t : theirs) {
            if (m->IsUpperOf(*t)) {
                // Two of my tokens above the same opposing token must count once, or the threshold
                // below would be reached too early.
                if (std::find(covered.begin(), covered.end(), t->id) == covered.end()) {
                    covered.push_back(t->id);
                }
                standsOnTheirs = standsOnTheirs || m->IsOn(*t);
            }
        }
        // Moving a token that stands on one of theirs would free it.
        if (!standsOnTheirs) {
            candidates.push_back(m);
        }
    }
    // One climb can deal with at most two free tokens. With Width 5 and five tokens a side, at
    // least three must be covered already.
    if (static_cast<int>(covered.size()) < Width - 2) {
        return std::nullopt;
    }
    // Covered tokens are dropped only now, because a buried token of mine still counts towards
    // what is covered but cannot move itself.
    std::erase_if(candidates, [&](const TokenPtr& m) { return IsCovered(tokens, *m); });
    if (candidates.empty()) {
        return std::nullopt;
    }

    std::vector<TokenPtr> free;
    for (const auto& t : theirs) {
        if (std::find(covered.begin(), covered.end(), t->id) == covered.end()) {
            free.push_back(t);
        }
    }
    // A lone free token is the target. Of two, one must stand on the other, and the upper one is
    // the target, since landing on it covers both. Two separate tokens, or none free, leave the
    // target null.
    TokenPtr target;
    if (free.size() == 1) {
        target = free[0];
    } else if (free.size() == 2) {
        if (free[0]->IsOn(*free[1])) {
            target = free[0];
        } else if (free[1]->IsOn(*free[0])) {
            target = free[1];
        }
    }
    if (!target) {
        return std::nullopt;
    }

    // IsAdjacent refuses a target at level 2, so the landing level is at most 2. The first
    // suitable token in map order wins.
    for (const auto& m : candidates) {
        if (IsAdjacent(*target, *m)) {
            auto to = TokenEntity::CloneEntity(*m);
            to->positionX = target->positionX;
            to->positionZ = target->positionZ;
            to->positionY = target->positionY + 1;
            return AIBehaviorEntity{isAI ? AIWinScore : PlayerWinScore,
                                    TokenEntity::CloneEntity(*m), std::move(to), false};
        }
    }
    return std::nullopt;
}

std::pair<TokenPtr, TokenPtr> AIable::RandomAction(const std::vector<TokenPtr>& movableToTokens,
                                                   const TokensMap& tokensMap) {
    // Both parts are null only when there was no token to pick from; a picked token without a move
    // still comes back as the first part.
    if (movableToTokens.empty()) {
        return {nullptr, nullptr};
    }
    const auto& from = movableToTokens[std::uniform_int_distribution<std::size_t>(
        0, movableToTokens.size() - 1)(Random)];
    const auto moves = FindPossibleMoveToTokens(tokensMap, *from);
    if (moves.empty()) {
        return {TokenEntity::CloneEntity(*from), nullptr};
    }
    return {TokenEntity::CloneEntity(*from),
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(Random)]};
}

// Diagonals count, the same square does not. The arguments are not interchangeable: only tokenTo
// is checked for level 2, the top of a full stack, where nothing can land.
bool AIable::IsAdjacent(const TokenEntity& tokenTo, const TokenEntity& tokenFrom) {
    return std::abs(tokenTo.positionX - tokenFrom.positionX) <= 1 &&
           std::abs(tokenTo.positionZ - tokenFrom.positionZ) <= 1 &&
           !tokenTo.IsSameSquare(tokenFrom) && tokenTo.positionY != 2;
}

Tokens AIable::CopyTokens(const Tokens& tokens) {
    Tokens copy;
    copy.Reserve(tokens.size());
    // Entries are set in source order, so an index into the copy names the same token as in the
    // original.
    for (const auto& [id, token] : tokens) {
        copy.Set(id, TokenEntity::CloneEntity(*token));
    }
    return copy;
}

Tokens AIable::TokensOf(const Match::Position& position) const {
    Tokens tokens;
    tokens.Reserve(static_cast<std::size_t>(position.NumTokens()));
    const int width = position.Geometry().Width;
    for (int k = 0; k < position.NumTokens(); ++k) {
        auto token = std::make_shared<TokenEntity>();
        // TokensOf(side) on the position is a bit mask in which bit k stands for token k.
        const bool isAI = ((position.TokensOf(AiSide()) >> k) & 1U) != 0;
        token->playerId = isAI ? AiId : PlayerId;
        const int number = position.NumberOf(k);
        if (number == Match::Position::NoToken) {
            token->id = "token-" + std::to_string(k);
        } else {
            // The numbering: the first player's token n is n, the second's 2C - 1 - n.
            const bool first = position.SideOf(k) == 0;
            token->id =
                token->playerId + "-" + std::to_string(first ? number : 2 * width - 1 - number);
        }
        const int square = position.SquareOf(k);
        token->positionX = position.Geometry().Column[static_cast<std::size_t>(square)];
        token->positionZ = position.Geometry().Row[static_cast<std::size_t>(square)];
        token->positionY = position.LevelOf(k);
        token->height = position.HeightOf(k);
        token->jumpPower = position.JumpPowerOf(k);
        token->isOnGoal = position.IsOnGoal(k);
        // The key is copied out first because the same call gives the token away, and the record
        // must keep its own id.
        std::string id = token->id;
        tokens.Set(std::move(id), std::move(token));
    }
    return tokens;
}

// The tokens must be in the position's order, as TokensOf returns them, because elements are
// looked up by index. Stacks share those records instead of cloning them.
TokensMap AIable::TokensMapOf(const Match::Position& position, const Tokens& tokens) {
    const auto& geometry = position.Geometry();
    TokensMap map(static_cast<std::size_t>(geometry.Width),
                  std::vector<std::vector<TokenPtr>>(static_cast<std::size_t>(geometry.Depth)));
    for (int square = 0; square < geometry.NumSquares; ++square) {
        auto& stack =
            map[static_cast<std::size_t>(geometry.Column[static_cast<std::size_t>(square)])]
               [static_cast<std::size_t>(geometry.Row[static_cast<std::size_t>(square)])];
        for (int index = 0; index < position.CountOn(square); ++index) {
            const int element = position.ElementAt(square, index);
            // Element indices below NumTokens() are tokens; the rest are obstacles, which get a
            // fresh record with no player id.
            if (element < position.NumTokens()) {
                stack.push_back(tokens.EntryAt(static_cast<std::size_t>(element)).second);
                continue;
            }
            auto obstacle = std::make_shared<TokenEntity>();
            obstacle->id = "obstacle-" + std::to_string(element);
            obstacle->positionX = geometry.Column[static_cast<std::size_t>(square)];
            obstacle->positionZ = geometry.Row[static_cast<std::size_t>(square)];
            obstacle->positionY = position.LevelOf(element);
            obstacle->height = position.HeightOf(element);
            stack.push_back(std::move(obstacle));
        }
    }
    return map;
}

// Finds the token by the id of the MoveTo record; MoveFrom is not used. A missing MoveTo, an
// unknown id or a square off the board gives the default move.
Match::Move AIable::ToMove(const Match::Position& position, const Tokens& tokens,
                           const AIBehaviorEntity& behavior) {
    if (!behavior.MoveTo) {
        return {};
    }
    const TokenEntity& to = *behavior.MoveTo;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens.EntryAt(k).first != to.id) {
            continue;
        }
        const auto& geometry = position.Geometry();
        // A goal entry has no destination square, so the move carries the token's current square
        // and level, with the last field set to true.
        if (to.isOnGoal) {
            const int square = position.SquareOf(static_cast<int>(k));
            return {static_cast<std::int8_t>(k), static_cast<std::int8_t>(square),
                    static_cast<std::int8_t>(position.LevelOf(static_cast<int>(k))), true};
        }
        if (!geometry.Inside(to.positionX, to.positionZ)) {
            return {};
        }
        return {static_cast<std::int8_t>(k),
                static_cast<std::int8_t>(geometry.SquareOf(to.positionX, to.positionZ)),
                static_cast<std::int8_t>(to.positionY), false};
    }
    return {};
}

Match::Move AIable::Decide(const Match::Position& position, std::stop_token) {
    const Tokens tokens = TokensOf(position);
    std::optional<BehaviorResult> result;
    // The handler refers to the local result, so it has to be unsubscribed on every way out,
    // including a throw. Only the first answer is kept.
    const auto subscription = Behavior.Subscribe([&](const BehaviorResult& r) {
        if (!result) {
            result = r;
        }
    });
    try {
        MoveTokenRequest(tokens, TokensMapOf(position, tokens));
        MakeDecision();
        // An opponent that answered inside MakeDecision skips the loop. Others get up to eight
        // steps, so one that stays silent ends in the error below instead of blocking the caller.
        for (int step = 0; !result && step < 8; ++step) {
            PumpDecision();
        }
    } catch (...) {
        Behavior.Unsubscribe(subscription);
        throw;
    }
    Behavior.Unsubscribe(subscription);
    if (!result) {
        throw Zelbar::Common::InvalidOperationError("The opponent gave no move");
    }
    // A failure travels through Behavior as a value and is thrown again here, after unsubscribing,
    // so the caller sees the original exception.
    if (const auto* error = std::get_if<std::exception_ptr>(&*result)) {
        std::rethrow_exception(*error);
    }
    return ToMove(position, tokens, std::get<AIBehaviorEntity>(*result));
}

}  // namespace Zelbar::Match::Solo::AIs
