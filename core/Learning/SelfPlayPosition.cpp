#include "Learning/SelfPlayPosition.h"

#include <bit>

namespace Zelbar::Learning {

namespace {

constexpr int NumActions = AgentActionsEntity::NumActionIndices;
constexpr int NumSquares = SelfPlayPosition::NumSquares;
constexpr int Width = SelfPlayPosition::Width;
constexpr int Depth = SelfPlayPosition::Depth;

// A side sees the board from its home row: black's squares are mirrored, and with 30 squares
// numbered column + 5 * row the mirror of square s is 29 - s.
constexpr int AsSideSees(int side, int square) {
    return side == 0 ? square : NumSquares - 1 - square;
}

// Squares here are column + 5 * row; the position numbers them column * 6 + row.
constexpr int BoardSquare(int square) {
    return (square % Width) * Depth + square / Width;
}
constexpr int OwnSquare(int boardSquare) {
    return boardSquare / Depth + Width * (boardSquare % Depth);
}

// The place of a step among a token's destinations in the order of the listed actions: rows
// from the lower one, then columns from the lower one (0 .. 7).
constexpr int StepOrder(int from, int to) {
    const int order = (to / Width - from / Width + 1) * 3 + (to % Width - from % Width + 1);
    return (order > 4 ? order - 1 : order) & 7;
}

// A token's place among its side's in the listed order: white-first numbers from the side's
// first token (the position keeps black's tokens in the opposite order).
constexpr int RankOf(int side, int element) {
    return side == 0 ? element : 2 * Width - 1 - element;
}

// The action table turned into lookups by square, built once.
struct ActionTables {
    std::array<std::array<std::array<std::int16_t, NumSquares>, NumSquares>, 2> squareAction{};
    std::array<std::array<std::int16_t, NumSquares>, 2> goalAction{};
    std::array<std::array<std::int8_t, NumActions>, 2> from{};
    std::array<std::array<std::int8_t, NumActions>, 2> to{};  // -1 for a goal entry
    // The same by the position's squares; a step is its action * 8 + its place in the order
    // the actions are listed.
    std::array<std::array<std::array<std::uint16_t, NumSquares>, NumSquares>, 2> boardStep{};
    std::array<std::array<std::int16_t, NumSquares>, 2> boardGoalAction{};

    ActionTables() {
        for (auto& side : squareAction) {
            for (auto& row : side) {
                row.fill(-1);
            }
        }
        const AgentActionsEntity actions;
        for (int side = 0; side < 2; ++side) {
            for (const AgentActionEntity& entity : actions.Actions) {
                const int networkFrom =
                    entity.PositionFrom.PositionX + Width * entity.PositionFrom.PositionZ;
                const int absoluteFrom = AsSideSees(side, networkFrom);
                for (std::size_t i = 0; i < entity.PositionToList.size(); ++i) {
                    const auto& destination = entity.PositionToList[i];
                    const int action = entity.MinActionIndex + static_cast<int>(i);
                    from[side][action] = static_cast<std::int8_t>(absoluteFrom);
                    if (destination.IsOnGoal) {
                        goalAction[side][absoluteFrom] = static_cast<std::int16_t>(action);
                        to[side][action] = -1;
                        continue;
                    }
                    const int absoluteTo =
                        AsSideSees(side, destination.PositionX + Width * destination.PositionZ);
                    squareAction[side][absoluteFrom][absoluteTo] =
                        static_cast<std::int16_t>(action);
                    to[side][action] = static_cast<std::int8_t>(absoluteTo);
                }
            }
            for (int a = 0; a < NumSquares; ++a) {
                boardGoalAction[side][BoardSquare(a)] = goalAction[side][a];
                for (int b = 0; b < NumSquares; ++b) {
                    const int action = squareAction[side][a][b];
                    boardStep[side][BoardSquare(a)][BoardSquare(b)] =
                        static_cast<std::uint16_t>(action < 0 ? 0 : action * 8 + StepOrder(a, b));
                }
            }
        }
    }
};

const ActionTables& Tables() {
    static const ActionTables tables;
    return tables;
}

const Match::Position& Opening() {
    static const Match::Position opening = Match::Position::Opening(Width, Depth);
    return opening;
}

}  // namespace

SelfPlayPosition::SelfPlayPosition() : _board(Opening()) {}

int SelfPlayPosition::Count(int square) const {
    return _board.CountOn(BoardSquare(square));
}

int SelfPlayPosition::At(int square, int level) const {
    return _board.NumberOf(_board.ElementAt(BoardSquare(square), level));
}

int SelfPlayPosition::SquareOf(int token) const {
    return OwnSquare(_board.SquareOf(ElementOf(token)));
}

int SelfPlayPosition::LegalActions(int side, std::span<int, MaxLegalActions> out) const {
    const ActionTables& tables = Tables();
    // The position's policy move set, each move given a key: the token's rank (its number from
    // the side's first) * 8 + the step's place, or the rank alone for goal entries (which come
    // without square moves). Reading the keys' bits lists the actions in order.
    std::uint64_t keys = 0;
    std::array<std::uint8_t, 64> byKey;  // only the keys' entries are set
    const std::uint32_t goals = _board.PolicyGoalEntries(side);
    for (std::uint32_t m = goals; m != 0; m &= m - 1) {
        const int token = std::countr_zero(m);
        const int rank = RankOf(side, token);
        keys |= std::uint64_t{1} << rank;
        byKey[static_cast<std::size_t>(rank)] = static_cast<std::uint8_t>(
            tables.boardGoalAction[side][static_cast<std::size_t>(_board.SquareOf(token))]);
    }
    for (std::uint32_t m = goals != 0 ? 0U : _board.MovableTokens(side); m != 0; m &= m - 1) {
        const int token = std::countr_zero(m);
        const int base = RankOf(side, token) * 8;
        const auto& steps =
            tables.boardStep[side][static_cast<std::size_t>(_board.SquareOf(token))];
        for (std::uint64_t to = _board.SquaresBelowFullStack(token); to != 0; to &= to - 1) {
            const std::uint16_t step = steps[static_cast<std::size_t>(std::countr_zero(to))];
            const int key = base + (step & 7);
            keys |= std::uint64_t{1} << key;
            byKey[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(step >> 3);
        }
    }
    int n = 0;
    for (; keys != 0; keys &= keys - 1) {
        out[n++] = byKey[static_cast<std::size_t>(std::countr_zero(keys))];
    }
    return n;
}

SelfPlayPosition::Mask SelfPlayPosition::LegalMask(int side) const {
    std::array<int, MaxLegalActions> actions{};
    const int n = LegalActions(side, actions);
    Mask mask;
    for (int i = 0; i < n; ++i) {
        mask.set(static_cast<std::size_t>(actions[i]));
    }
    return mask;
}

// The position as the reward shaping reads it, for one side.
class SelfPlayPosition::SideView {
public:
    SideView(const Match::Position& board, int side) : _board(board), _side(side) {}
    static int Width() { return SelfPlayPosition::Width; }
    static int Depth() { return SelfPlayPosition::Depth; }
    int Count(int x, int z) const { return _board.CountOn(x * SelfPlayPosition::Depth + z); }
    bool IsMine(int x, int z, int level) const {
        return _board.SideOf(_board.ElementAt(x * SelfPlayPosition::Depth + z, level)) == _side;
    }

private:
    const Match::Position& _board;
    int _side;
};

SelfPlayPosition::MoveResult SelfPlayPosition::Apply(int side, int action) {
    const ActionTables& tables = Tables();
    const int from = tables.from[side][action];
    const int to = tables.to[side][action];
    MoveResult result;
    if (to < 0) {
        result.Kind = MoveKind::Goal;
        return result;
    }
    const int token = _board.TopOf(BoardSquare(from));
    _board.Play(_board.StepToSquare(token, BoardSquare(to)));
    result.Reward = RewardShaping::SquareMove(SideView(_board, side), from / Width, to % Width,
                                              to / Width, side != 0);
    // The other side's last move left its token uncovered, so only a token landing on a stack
    // can complete the cover.
    result.IsPerfect = _board.LevelOf(token) > 0 && _board.CoversAll(side);
    return result;
}

int SelfPlayPosition::SquareAction(int side, int fromSquare, int toSquare) {
    return Tables().squareAction[side][fromSquare][toSquare];
}

int SelfPlayPosition::GoalAction(int side, int fromSquare) {
    const int action = Tables().goalAction[side][fromSquare];
    return action > 0 && Tables().to[side][action] < 0 ? action : -1;
}

}  // namespace Zelbar::Learning
