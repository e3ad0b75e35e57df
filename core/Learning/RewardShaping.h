#pragma once

#include <bit>
#include <cstdint>

namespace Zelbar::Learning {

// The shaped reward of a self-play square move, one rule for every self-play board (the
// compact position and LearningViewModel's token map). Board is any view of the position after
// the move with Width(), Depth(), Count(x, z) (dice on a square), IsMine(x, z, level) (the
// die at that level belongs to the mover) and TallSquares() (bit x * Depth() + z set for every
// square holding MountHeight dice or more, so that mounts are looked for there only).
class RewardShaping {
public:
    static constexpr float ForwardReward = 0.01F;
    static constexpr float MountReward = 0.1F;
    static constexpr float VictoryPositionReward = 0.1F;
    static constexpr int MountHeight = 3;

    // fromRow and (toX, toRow) are where the moved die came from and now stands; the mover's
    // home row is row 0 unless fromLastRow.
    template <class Board>
    static float SquareMove(const Board& board, int fromRow, int toX, int toRow, bool fromLastRow) {
        const bool isForward = fromLastRow ? toRow < fromRow : toRow > fromRow;
        float reward = isForward ? ForwardReward : 0.0F;
        reward += MountReward * static_cast<float>(CountMounts(board));
        if (IsExposed(board, toX, toRow)) {
            reward -= MountReward;
        }
        const int victoryRow = fromLastRow ? 1 : board.Depth() - 2;
        if (toRow == victoryRow && board.Count(toX, toRow) == MountHeight &&
            !board.IsMine(toX, toRow, 1) && board.IsMine(toX, toRow, 0)) {
            reward += VictoryPositionReward;
        }
        return reward;
    }

private:
    // Squares where the mover's die stands on two of the other side's.
    template <class Board>
    static int CountMounts(const Board& board) {
        int mounts = 0;
        for (std::uint64_t tall = board.TallSquares(); tall != 0; tall &= tall - 1) {
            const int square = std::countr_zero(tall);
            const int x = square / board.Depth();
            const int z = square % board.Depth();
            if (board.Count(x, z) == MountHeight && board.IsMine(x, z, 2) &&
                !board.IsMine(x, z, 1) && !board.IsMine(x, z, 0)) {
                ++mounts;
            }
        }
        return mounts;
    }

    // The moved die stands on one of the mover's own, next to a square the other side tops.
    template <class Board>
    static bool IsExposed(const Board& board, int x, int z) {
        if (board.Count(x, z) != 2 || !board.IsMine(x, z, 0)) {
            return false;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const int nx = x + dx;
                const int nz = z + dz;
                if ((dx == 0 && dz == 0) || nx < 0 || nx >= board.Width() || nz < 0 ||
                    nz >= board.Depth()) {
                    continue;
                }
                const int count = board.Count(nx, nz);
                if (count > 0 && !board.IsMine(nx, nz, count - 1)) {
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace Zelbar::Learning
