#include "Match/MatchRules.h"

#include <algorithm>
#include <array>
#include <span>

#include "Common/Errors.h"

namespace Zelbar::Match {

using Zelbar::Common::IllegalMoveError;
using Zelbar::Common::IndexOutOfRangeError;

namespace {

constexpr std::array<std::array<int, 2>, 8> kNeighbours = {
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

struct SquareInfo {
    int heightSum = 0;
    const TokenEntity* top = nullptr;
};

// What the move generator needs of every square, without building the full tokens map.
class BoardScan {
public:
    BoardScan(const MatchEntity& match) : width_(match.Width()), depth_(match.Depth()) {
        const auto count = static_cast<std::size_t>(width_ * depth_);
        if (count <= inline_.size()) {
            squares_ = std::span<SquareInfo>(inline_.data(), count);
        } else {
            heap_.resize(count);
            squares_ = std::span<SquareInfo>(heap_);
        }
        for (const auto& entry : match.tokens) {
            Add(*entry.second);
        }
        for (const auto& obstacle : match.obstacles) {
            Add(*obstacle);
        }
    }

    int Width() const { return width_; }
    int Depth() const { return depth_; }
    bool Inside(int x, int z) const { return x >= 0 && x < width_ && z >= 0 && z < depth_; }
    const SquareInfo& At(int x, int z) const {
        return squares_[static_cast<std::size_t>(x * depth_ + z)];
    }

private:
    void Add(const TokenEntity& element) {
        if (!Inside(element.positionX, element.positionZ)) {
            MatchEntity::ThrowOffBoard(element, width_, depth_);
        }
        auto& square =
            squares_[static_cast<std::size_t>(element.positionX * depth_ + element.positionZ)];
        square.heightSum += element.height;
        // A stable sort by level puts the last of equal levels on top.
        if (square.top == nullptr || element.positionY >= square.top->positionY) {
            square.top = &element;
        }
    }

    int width_;
    int depth_;
    std::array<SquareInfo, 64> inline_{};
    std::vector<SquareInfo> heap_;
    std::span<SquareInfo> squares_;
};

void AppendMovesOf(const BoardScan& board, const TokenEntity& token, int goalRow,
                   std::vector<MoveEntity>& moves) {
    for (const auto& [dx, dz] : kNeighbours) {
        const int x = token.positionX + dx;
        const int z = token.positionZ + dz;
        if (!board.Inside(x, z)) {
            continue;
        }
        const SquareInfo& square = board.At(x, z);
        if (square.top == nullptr || square.top->CanBeDestination(token)) {
            moves.push_back(MoveEntity{token.id, false, x, square.heightSum, z});
        }
    }
    if (token.positionZ == goalRow) {
        moves.push_back(
            MoveEntity{token.id, true, token.positionX, token.positionY, token.positionZ});
    }
}

}  // namespace

std::vector<MoveEntity> MatchRules::LegalMoves(const MatchEntity& match) {
    std::vector<MoveEntity> moves;
    if (match.IsOver()) {
        return moves;
    }
    const BoardScan board(match);
    const int goalRow = match.players.At(match.turnPlayerId).isFirst ? board.Depth() - 1 : 0;
    moves.reserve(16);
    for (const auto& [tokenId, token] : match.tokens) {
        if (token->playerId == match.turnPlayerId && !token->isOnGoal &&
            match.CanMoveToken(*token)) {
            AppendMovesOf(board, *token, goalRow, moves);
        }
    }
    return moves;
}

// The same test as membership in LegalMoves, for one token only.
bool MatchRules::IsLegal(const MatchEntity& match, const MoveEntity& move) {
    if (match.IsOver()) {
        return false;
    }
    const TokenPtr* found = match.tokens.Find(move.tokenId);
    if (found == nullptr || (*found)->playerId != match.turnPlayerId || (*found)->isOnGoal ||
        !match.CanMoveToken(**found)) {
        return false;
    }
    const TokenEntity& token = **found;
    const BoardScan board(match);
    if (move.isGoal) {
        const int goalRow = match.players.At(match.turnPlayerId).isFirst ? board.Depth() - 1 : 0;
        return token.positionZ == goalRow && move.positionX == token.positionX &&
               move.positionY == token.positionY && move.positionZ == token.positionZ;
    }
    const int dx = move.positionX - token.positionX;
    const int dz = move.positionZ - token.positionZ;
    if (dx < -1 || dx > 1 || dz < -1 || dz > 1 || (dx == 0 && dz == 0) ||
        !board.Inside(move.positionX, move.positionZ)) {
        return false;
    }
    const SquareInfo& square = board.At(move.positionX, move.positionZ);
    return (square.top == nullptr || square.top->CanBeDestination(token)) &&
           move.positionY == square.heightSum;
}

bool MatchRules::CanMoveOpponent(const MatchEntity& match, const std::string& playerId,
                                 const std::string& opponentId) {
    std::vector<const std::string*> covered;
    for (const auto& [moverKey, mover] : match.tokens) {
        if (mover->playerId != playerId || mover->positionY <= 0) {
            continue;
        }
        for (const auto& [targetKey, target] : match.tokens) {
            if (target->playerId == opponentId && mover->IsUpperOf(*target) &&
                std::none_of(covered.begin(), covered.end(),
                             [&](const std::string* id) { return *id == target->id; })) {
                covered.push_back(&target->id);
            }
        }
    }
    return static_cast<int>(covered.size()) != match.Width();
}

std::optional<MoveEntity> MatchRules::FindLegalMove(const MatchEntity& match,
                                                    const std::string& tokenId, bool isGoal,
                                                    int positionX, int positionZ) {
    for (const auto& legal : LegalMoves(match)) {
        if (legal.tokenId == tokenId && legal.isGoal == isGoal &&
            (isGoal || (legal.positionX == positionX && legal.positionZ == positionZ))) {
            return legal;
        }
    }
    return std::nullopt;
}

TokenPtr MatchRules::MoveTokenOnBoard(MatchEntity& match, const MoveEntity& move) {
    MoveEntity placed = move;
    if (!move.isGoal) {
        placed.positionY = BoardScan(match).At(move.positionX, move.positionZ).heightSum;
    }
    return PlaceToken(match, placed);
}

TokenPtr MatchRules::PlaceToken(MatchEntity& match, const MoveEntity& move) {
    const TokenPtr& token = match.tokens.At(move.tokenId);
    TokenPtr from = TokenEntity::CloneEntity(*token);
    if (move.isGoal) {
        token->isOnGoal = true;
    } else {
        token->positionX = move.positionX;
        token->positionY = move.positionY;
        token->positionZ = move.positionZ;
    }
    return from;
}

MoveOutcome MatchRules::RecordMove(MatchEntity& match, const TokenPtr& from, const TokenPtr& to,
                                   bool opponentCanMove, float timeLeft) {
    match.previousMovedToken = to;
    const int turn = match.turnCount;
    match.tokens.Set(to->id, to);
    const std::string hash = match.GetPositionsHash();
    const bool repetition = match.IsRepetition(hash);
    // The history keeps the token as it stood after this move; a later move of the same token
    // changes the shared object in place and must not rewrite earlier entries.
    match.records.push_back(
        MatchRecordEntity{turn + 1, TokenEntity::CloneEntity(*to), from, timeLeft, hash});
    match.players.At(to->playerId).timeLeft = timeLeft;
    if (repetition) {
        match.isRepetition = true;
        return MoveOutcome::Repetition;
    }
    if (to->isOnGoal || !opponentCanMove) {
        match.winner = to->playerId;
        match.isPerfectGame = !opponentCanMove;
        return opponentCanMove ? MoveOutcome::Goal : MoveOutcome::PerfectGame;
    }
    match.turnCount = turn + 1;
    match.turnPlayerId = match.GetOpponentId(to->playerId);
    return MoveOutcome::TurnPassed;
}

MoveOutcome MatchRules::ApplyMove(MatchEntity& match, const MoveEntity& move,
                                  std::optional<float> timeLeft) {
    if (match.IsOver()) {
        throw IllegalMoveError("The match is over: no move can be made");
    }
    if (!IsLegal(match, move)) {
        throw IllegalMoveError("Illegal move: token \"" + move.tokenId + "\" " +
                               (move.isGoal ? std::string("into its goal")
                                            : "to column " + std::to_string(move.positionX) +
                                                  ", row " + std::to_string(move.positionZ)) +
                               " is not a legal move of \"" + match.turnPlayerId + "\"");
    }
    const float moverTime = timeLeft.value_or(match.players.At(match.turnPlayerId).timeLeft);
    // A legal move already carries the level it lands on.
    TokenPtr from = PlaceToken(match, move);
    const TokenPtr& to = match.tokens.At(move.tokenId);
    const bool opponentCanMove =
        move.isGoal || CanMoveOpponent(match, to->playerId, match.GetOpponentId(to->playerId));
    return RecordMove(match, from, to, opponentCanMove, moverTime);
}

}  // namespace Zelbar::Match
