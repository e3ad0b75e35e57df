#include "Learning/SelfPlayPosition.h"

namespace Zelbar::Learning {

namespace {

constexpr int NumActions = AgentActionsEntity::NumActionIndices;
constexpr int NumSquares = SelfPlayPosition::NumSquares;
constexpr int Width = SelfPlayPosition::Width;

// A side sees the board from its home row: black's squares are mirrored, and with 30 squares
// numbered column + 5 * row the mirror of square s is 29 - s.
constexpr int AsSideSees(int side, int square) {
    return side == 0 ? square : NumSquares - 1 - square;
}

// The action table turned into lookups by absolute square, built once.
struct ActionTables {
    std::array<std::array<std::array<std::int16_t, NumSquares>, NumSquares>, 2> squareAction{};
    std::array<std::array<std::int16_t, NumSquares>, 2> goalAction{};
    std::array<std::array<std::int8_t, NumActions>, 2> from{};
    std::array<std::array<std::int8_t, NumActions>, 2> to{};  // -1 for a goal entry
    std::array<std::array<std::int8_t, 8>, NumSquares> neighbours{};
    std::array<std::uint8_t, NumSquares> numNeighbours{};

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
        }
        for (int square = 0; square < NumSquares; ++square) {
            const int x = square % Width;
            const int z = square / Width;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int nz = z + dz;
                    if ((dx == 0 && dz == 0) || nx < 0 || nx >= Width || nz < 0 ||
                        nz >= SelfPlayPosition::Depth) {
                        continue;
                    }
                    neighbours[square][numNeighbours[square]++] =
                        static_cast<std::int8_t>(nx + Width * nz);
                }
            }
        }
    }
};

const ActionTables& Tables() {
    static const ActionTables tables;
    return tables;
}

constexpr int FirstToken(int side) {
    return side == 0 ? 0 : Width;
}

}  // namespace

SelfPlayPosition::SelfPlayPosition() {
    for (int token = 0; token < NumTokens; ++token) {
        // White's token n stands on column n of row 0; black's token n (number 9 - n) on
        // column 4 - n of row 5, so number k >= 5 stands on column k - 5.
        const int square = token < Width ? token : (token - Width) + Width * (Depth - 1);
        _square[token] = static_cast<std::int8_t>(square);
        _level[token] = 0;
        _stack[square][0] = static_cast<std::int8_t>(token);
        _count[square] = 1;
    }
}

int SelfPlayPosition::LegalActions(int side, std::span<int, MaxLegalActions> out) const {
    const ActionTables& tables = Tables();
    int n = 0;
    const int goalRow = GoalRow(side);
    for (int token = FirstToken(side); token < FirstToken(side) + Width; ++token) {
        if (IsMovable(token) && SquareOf(token) / Width == goalRow) {
            out[n++] = tables.goalAction[side][SquareOf(token)];
        }
    }
    if (n > 0) {
        return n;  // entering the goal wins, so nothing else is offered
    }
    for (int token = FirstToken(side); token < FirstToken(side) + Width; ++token) {
        if (!IsMovable(token)) {
            continue;
        }
        const int from = SquareOf(token);
        for (int i = 0; i < tables.numNeighbours[from]; ++i) {
            const int to = tables.neighbours[from][i];
            if (_count[to] < MaxStack) {
                out[n++] = tables.squareAction[side][from][to];
            }
        }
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

void SelfPlayPosition::Observe(int side, std::span<std::uint8_t, NumCells> cells) const {
    for (int row = 0; row < Depth; ++row) {
        for (int level = 0; level < MaxStack; ++level) {
            for (int column = 0; column < Width; ++column) {
                const int square = AsSideSees(side, column + Width * row);
                std::uint8_t value = EmptyCell;
                if (level < _count[square]) {
                    const int token = _stack[square][level];
                    value = static_cast<std::uint8_t>(side == 0 ? token : NumTokens - 1 - token);
                }
                cells[static_cast<std::size_t>((row * MaxStack + level) * Width + column)] = value;
            }
        }
    }
}

// The position as the reward shaping reads it, for one side.
class SelfPlayPosition::SideView {
public:
    SideView(const SelfPlayPosition& position, int side) : _position(position), _side(side) {}
    static int Width() { return SelfPlayPosition::Width; }
    static int Depth() { return SelfPlayPosition::Depth; }
    int Count(int x, int z) const { return _position.Count(x + SelfPlayPosition::Width * z); }
    bool IsMine(int x, int z, int level) const {
        return SideOf(_position.At(x + SelfPlayPosition::Width * z, level)) == _side;
    }

private:
    const SelfPlayPosition& _position;
    int _side;
};

SelfPlayPosition::MoveResult SelfPlayPosition::Apply(int side, int action) {
    const ActionTables& tables = Tables();
    const int from = tables.from[side][action];
    const int to = tables.to[side][action];
    const int token = _stack[from][_count[from] - 1];
    MoveResult result;
    if (to < 0) {
        result.Kind = MoveKind::Goal;
        return result;
    }
    --_count[from];
    _stack[to][_count[to]] = static_cast<std::int8_t>(token);
    _square[token] = static_cast<std::int8_t>(to);
    _level[token] = static_cast<std::int8_t>(_count[to]);
    ++_count[to];
    result.Reward = RewardShaping::SquareMove(SideView(*this, side), from / Width, to % Width,
                                              to / Width, side != 0);
    result.IsPerfect = CoversAll(side);
    return result;
}

int SelfPlayPosition::SquareAction(int side, int fromSquare, int toSquare) {
    return Tables().squareAction[side][fromSquare][toSquare];
}

int SelfPlayPosition::GoalAction(int side, int fromSquare) {
    const int action = Tables().goalAction[side][fromSquare];
    return action > 0 && Tables().to[side][action] < 0 ? action : -1;
}

bool SelfPlayPosition::CoversAll(int side) const {
    const int other = 1 - side;
    for (int token = FirstToken(other); token < FirstToken(other) + Width; ++token) {
        const int square = SquareOf(token);
        bool covered = false;
        for (int level = LevelOf(token) + 1; level < _count[square]; ++level) {
            covered = covered || SideOf(_stack[square][level]) == side;
        }
        if (!covered) {
            return false;
        }
    }
    return true;
}

}  // namespace Zelbar::Learning
