#include "Learning/SelfPlayPosition.h"

#include <bit>
#include <string>

#include "Common/Errors.h"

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

// Visits a side's tokens in the order the actions are listed: by their number from the side's
// first, which is the position's order for white and the opposite one for black.
template <class Visit>
void ForEachInListedOrder(int side, std::uint32_t tokens, Visit visit) {
    if (side == 0) {
        for (; tokens != 0; tokens &= tokens - 1) {
            visit(std::countr_zero(tokens));
        }
        return;
    }
    while (tokens != 0) {
        const int token = 31 - std::countl_zero(tokens);
        tokens &= ~(1U << token);
        visit(token);
    }
}

// The action table turned into lookups by square, built once.
struct ActionTables {
    std::array<std::array<std::array<std::int16_t, NumSquares>, NumSquares>, 2> squareAction{};
    std::array<std::array<std::int16_t, NumSquares>, 2> goalAction{};
    std::array<std::array<std::int8_t, NumActions>, 2> from{};
    std::array<std::array<std::int8_t, NumActions>, 2> to{};  // -1 for a goal entry
    // The same by the position's squares.
    std::array<std::array<std::int16_t, NumSquares>, 2> boardGoalAction{};
    // The destinations of each square by the position's squares, in the order the actions are
    // listed; unused places repeat the square itself, which is never its own neighbour.
    struct Steps {
        std::array<std::uint8_t, 8> to{};
        std::array<std::uint8_t, 8> action{};
    };
    std::array<std::array<Steps, NumSquares>, 2> steps{};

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
                Steps& listed = steps[side][BoardSquare(a)];
                listed.to.fill(static_cast<std::uint8_t>(BoardSquare(a)));
                for (int b = 0; b < NumSquares; ++b) {
                    const int action = squareAction[side][a][b];
                    if (action >= 0) {
                        const auto place = static_cast<std::size_t>(StepOrder(a, b));
                        listed.to[place] = static_cast<std::uint8_t>(BoardSquare(b));
                        listed.action[place] = static_cast<std::uint8_t>(action);
                    }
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

SelfPlayPosition SelfPlayPosition::FromTokens(const TokensInfoEntity& tokens) {
    if (tokens.TokensMap.size() != static_cast<std::size_t>(Width)) {
        throw Zelbar::Common::InvalidOperationError("The self-play board is 5x6");
    }
    std::array<Match::Position::Element, NumTokens> elements{};
    std::uint32_t placed = 0;
    for (int x = 0; x < Width; ++x) {
        const auto& column = tokens.TokensMap[static_cast<std::size_t>(x)];
        if (column.size() != static_cast<std::size_t>(Depth)) {
            throw Zelbar::Common::InvalidOperationError("The self-play board is 5x6");
        }
        for (int z = 0; z < Depth; ++z) {
            const auto& stack = column[static_cast<std::size_t>(z)];
            for (std::size_t level = 0; level < stack.size(); ++level) {
                const int number = tokens.GetTokenIndex(stack[level]->id, false);
                if (((placed >> number) & 1U) != 0) {
                    throw Zelbar::Common::InvalidOperationError("Token " + stack[level]->id +
                                                                " stands twice on the board");
                }
                placed |= 1U << number;
                auto& element = elements[static_cast<std::size_t>(ElementOf(number))];
                element.Column = x;
                element.Row = z;
                element.Level = static_cast<int>(level);
                element.Side = SideOf(number);
                element.Number = number;
            }
        }
    }
    if (placed != (1U << NumTokens) - 1U) {
        throw Zelbar::Common::InvalidOperationError("A token is missing from the board");
    }
    Match::Position board(Width, Depth);
    for (const auto& element : elements) {
        board.AddToken(element);
    }
    board.Seal(0);
    return SelfPlayPosition(std::move(board));
}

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
    const auto& goalActions = tables.boardGoalAction[static_cast<std::size_t>(side)];
    const auto& steps = tables.steps[static_cast<std::size_t>(side)];
    int n = 0;
    // The position's policy move set: its goal entries when there are any, else the square
    // moves by the element-count test, token by token in the listed order.
    if (const std::uint32_t goals = _board.PolicyGoalEntries(side); goals != 0) {
        ForEachInListedOrder(side, goals, [&](int token) {
            out[static_cast<std::size_t>(n++)] =
                goalActions[static_cast<std::size_t>(_board.SquareOf(token))];
        });
        return n;
    }
    ForEachInListedOrder(side, _board.MovableTokens(side), [&](int token) {
        const std::uint64_t free = _board.SquaresBelowFullStack(token);
        const auto& listed = steps[static_cast<std::size_t>(_board.SquareOf(token))];
        // Without branches: every place is written, and kept when its square is free. At most
        // five tokens of eight places each, so n stays below the capacity where it writes.
        for (std::size_t i = 0; i < listed.to.size(); ++i) {
            out[static_cast<std::size_t>(n)] = listed.action[i];
            n += static_cast<int>((free >> listed.to[i]) & 1U);
        }
    });
    return n;
}

bool SelfPlayPosition::IsLegal(int side, int action) const {
    if (action < 0 || action >= NumActions) {
        return false;
    }
    const ActionTables& tables = Tables();
    const auto s = static_cast<std::size_t>(side);
    const auto a = static_cast<std::size_t>(action);
    const int token = _board.TopOf(BoardSquare(tables.from[s][a]));
    if (token < 0 || ((_board.MovableTokens(side) >> token) & 1U) == 0) {
        return false;
    }
    const std::uint32_t goals = _board.PolicyGoalEntries(side);
    if (tables.to[s][a] < 0) {
        return ((goals >> token) & 1U) != 0;
    }
    return goals == 0 &&
           ((_board.SquaresBelowFullStack(token) >> BoardSquare(tables.to[s][a])) & 1U) != 0;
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
    // The position numbers squares x * Depth + z too; stacks of three or more are full.
    std::uint64_t TallSquares() const { return _board.FullStacks(); }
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

int SelfPlayPosition::FromSquare(int side, int action) {
    return Tables().from[static_cast<std::size_t>(side)][static_cast<std::size_t>(action)];
}

int SelfPlayPosition::ToSquare(int side, int action) {
    return Tables().to[static_cast<std::size_t>(side)][static_cast<std::size_t>(action)];
}

int SelfPlayPosition::GoalAction(int side, int fromSquare) {
    const int action = Tables().goalAction[side][fromSquare];
    return action > 0 && Tables().to[side][action] < 0 ? action : -1;
}

}  // namespace Zelbar::Learning
