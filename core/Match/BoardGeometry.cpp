/*
 * Precomputes the tables of a board size, namely coordinates, neighbours and goal rows, and shares
 * one copy per size. Of checks the size, then tries a lock-free lookup and falls back to building
 * under a mutex. Build fills the whole object before Of publishes its pointer, so readers see only
 * finished tables.
 */
#include "Match/BoardGeometry.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "Common/Errors.h"

namespace Zelbar::Match {

namespace {

// This order decides the order of each neighbour list.
constexpr std::array<std::array<int, 2>, 8> kNeighbourSteps = {
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr int kMaxSide = BoardGeometry::MaxSquares;

std::unique_ptr<BoardGeometry> Build(int width, int depth) {
    auto geometry = std::make_unique<BoardGeometry>();
    geometry->Width = width;
    geometry->Depth = depth;
    geometry->NumSquares = width * depth;
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) {
            const auto square = static_cast<std::size_t>(geometry->SquareOf(x, z));
            geometry->Column[square] = static_cast<std::int8_t>(x);
            geometry->Row[square] = static_cast<std::int8_t>(z);
            std::size_t slot = 0;
            for (const auto& [dx, dz] : kNeighbourSteps) {
                if (geometry->Inside(x + dx, z + dz)) {
                    const int next = geometry->SquareOf(x + dx, z + dz);
                    geometry->Neighbours[square][slot++] = static_cast<std::int8_t>(next);
                    // Square numbers serve as bit positions in 64-bit masks, so they must stay
                    // below 64.
                    geometry->NeighbourMask[square] |= std::uint64_t{1} << next;
                }
            }
            geometry->NumNeighbours[square] = static_cast<std::uint8_t>(slot);
            // Squares at the edge have fewer neighbours: on a 5x6 board the corner (0, 0) fills
            // slots 0 to 2, and slots 3 to 7 get the filler.
            for (; slot < 8; ++slot) {
                geometry->Neighbours[square][slot] =
                    static_cast<std::int8_t>(BoardGeometry::OffBoard);
            }
            // Side 0 has its goal in the last row and side 1 in row 0.
            if (z == depth - 1) {
                geometry->GoalRowMask[0] |= std::uint64_t{1} << square;
            }
            if (z == 0) {
                geometry->GoalRowMask[1] |= std::uint64_t{1} << square;
            }
        }
    }
    return geometry;
}

}  // namespace

const BoardGeometry& BoardGeometry::Of(int width, int depth) {
    if (width < 1 || depth < 1 || width * depth > MaxSquares) {
        throw Zelbar::Common::InvalidOperationError(
            "A board of " + std::to_string(width) + "x" + std::to_string(depth) +
            " squares is not supported (at most " + std::to_string(MaxSquares) + " squares)");
    }
    static std::mutex mutex;
    static std::array<std::unique_ptr<BoardGeometry>, kMaxSide * kMaxSide> built;
    // Read without the lock once built: every position asks, and geometries are never freed.
    static std::array<std::atomic<const BoardGeometry*>, kMaxSide * kMaxSide> ready{};
    // Neither side can exceed kMaxSide, since the other is at least 1, so each size has its own
    // slot; 5x6 gives 4 * kMaxSide + 5.
    const auto index = static_cast<std::size_t>((width - 1) * kMaxSide + (depth - 1));
    // The acquire load pairs with the release store below, making the built tables visible along
    // with the pointer.
    if (const BoardGeometry* geometry = ready[index].load(std::memory_order_acquire)) {
        return *geometry;
    }
    std::lock_guard lock(mutex);
    // Checked again under the lock, because another thread may have built this size since the load
    // above.
    if (!built[index]) {
        built[index] = Build(width, depth);
        ready[index].store(built[index].get(), std::memory_order_release);
    }
    return *built[index];
}

}  // namespace Zelbar::Match
