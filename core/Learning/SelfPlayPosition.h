#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <utility>

#include "Learning/AgentActionsEntity.h"
#include "Learning/RewardShaping.h"
#include "Learning/TokensInfoEntity.h"
#include "Match/Position.h"

namespace Zelbar::Learning {

// The self-play view of a 5x6 Match::Position: the network's action numbers and token and
// square numbering over the one move generator. Tokens carry their numbers in the white-first
// numbering: 0 .. 4 are white's tokens 0 .. 4, 5 .. 9 black's tokens 4 .. 0 (the position's
// NumberOf). Squares here are column + 5 * row. Side 0 is white (home row 0), side 1 black
// (home row 5), who sees the board mirrored and its own tokens as 0 .. 4.
class SelfPlayPosition {
public:
    static constexpr int Width = 5;
    static constexpr int Depth = 6;
    static constexpr int NumSquares = Width * Depth;
    static constexpr int NumTokens = 2 * Width;
    static constexpr int MaxStack = 3;
    static constexpr int NumCells = NumSquares * MaxStack;
    static constexpr int EmptyCell = Match::Position::EmptyCell;
    static constexpr int MaxLegalActions = Width * 8;
    static constexpr float ForwardReward = RewardShaping::ForwardReward;
    static constexpr float MountReward = RewardShaping::MountReward;
    static constexpr float VictoryPositionReward = RewardShaping::VictoryPositionReward;

    using Mask = std::bitset<AgentActionsEntity::NumActionIndices>;

    enum class MoveKind : std::uint8_t { Square, Goal };
    // Eight bytes, returned in one register.
    struct MoveResult {
        float Reward = 0.0F;  // the shaped reward of a square move
        MoveKind Kind = MoveKind::Square;
        bool IsPerfect = false;  // the mover now covers every token of the other side
    };

    // The standard starting position.
    SelfPlayPosition();
    // The position of a token map, white being its first player: each square's dice in the
    // map's order from the bottom. Throws InvalidOperationError unless the map is 5x6 and
    // holds each of the ten numbered tokens once.
    static SelfPlayPosition FromTokens(const TokensInfoEntity& tokens);

    static constexpr int SideOf(int token) { return token < Width ? 0 : 1; }
    static constexpr int GoalRow(int side) { return side == 0 ? Depth - 1 : 0; }

    // The position underneath, for the opponents and checks that read the board itself. Its
    // side to move is not kept: every call here names its side.
    const Match::Position& Board() const { return _board; }

    int Count(int square) const;
    // The token at a level of a square (bottom = 0); the level must hold one.
    int At(int square, int level) const;
    int SquareOf(int token) const;
    int LevelOf(int token) const { return _board.LevelOf(ElementOf(token)); }
    bool IsMovable(int token) const { return _board.IsMovable(ElementOf(token)); }

    // The legal actions of a side in the network's numbering, read from the position's policy
    // moves (goal entries only, when there are any) and listed in the order the network's
    // trainers have always seen: by token number, then each token's destinations row by row
    // from the lower row and column (goal entries by token number). Returns how many.
    int LegalActions(int side, std::span<int, MaxLegalActions> out) const;
    Mask LegalMask(int side) const;
    // Whether the action is among LegalActions, read from the position's bit sets at once.
    bool IsLegal(int side, int action) const;
    // The network's 90 cells for a side: its token number per level, EmptyCell where none.
    void Observe(int side, std::span<std::uint8_t, NumCells> cells) const {
        _board.Observe(side, cells);
    }
    // Applies a legal action of a side. Actions outside the mask are the caller's fault.
    MoveResult Apply(int side, int action);
    // Whether every token of the other side lies below one of the side's tokens.
    bool CoversAll(int side) const { return _board.CoversAll(side); }

    // The action number of a side's move between squares (-1 when the squares are not
    // neighbours), and of its goal entry from a square (-1 off its first and last rows).
    static int SquareAction(int side, int fromSquare, int toSquare);
    static int GoalAction(int side, int fromSquare);
    // The squares of a side's action: where its token starts and where it lands (-1 for a goal
    // entry). The action must be one of the table's.
    static int FromSquare(int side, int action);
    static int ToSquare(int side, int action);

private:
    class SideView;

    // The position keeps white's tokens 0 .. 4, then black's 0 .. 4 (numbers 9 .. 5).
    static constexpr int ElementOf(int token) {
        return token < Width ? token : 3 * Width - 1 - token;
    }

    explicit SelfPlayPosition(Match::Position board) : _board(std::move(board)) {}

    Match::Position _board;
};

}  // namespace Zelbar::Learning
