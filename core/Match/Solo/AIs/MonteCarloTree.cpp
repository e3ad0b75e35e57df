#include "Match/Solo/AIs/MonteCarloTree.h"

#include <bit>
#include <cmath>

#include "Common/BitSelect.h"
#include "Common/CpuDispatch.h"
#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

// One play-out step takes one 64-bit draw: each half scaled to its range (Lemire's method
// without the rejection step; its bias of at most n / 2^32 is far below anything observable).
int Scale(std::uint64_t draw, int n) {
    return static_cast<int>(((draw & 0xFFFFFFFFU) * static_cast<std::uint64_t>(n)) >> 32);
}

// The n-th set bit of a mask of up to 16 bits: two byte lookups and a select, no loop.
int SelectToken(unsigned mask, int n) {
    const unsigned low = mask & 0xFFU;
    const int inLow = std::popcount(low);
    const int fromLow = Zelbar::Common::Detail::SelectInByte[low][static_cast<std::size_t>(n & 7)];
    const int fromHigh =
        8 + Zelbar::Common::Detail::SelectInByte[(mask >> 8) & 0xFFU]
                                                [static_cast<std::size_t>((n - inLow) & 7)];
    return n < inLow ? fromLow : fromHigh;
}

// Bit i: the i-th ring neighbour of a square is in the mask (shifted left by depth + 1 so that
// the ring's lowest square is at the square's own place); see SearchSetup::RingOffset.
unsigned Ring(std::uint64_t shifted, int square, int depth) {
    const std::uint64_t w = shifted >> square;
    return static_cast<unsigned>((w & 7U) | (((w >> depth) & 1U) << 3) |
                                 (((w >> (depth + 2)) & 1U) << 4) |
                                 (((w >> (2 * depth)) & 7U) << 5));
}

int WinScore(bool isAI) {
    return isAI ? AIable::AIWinScore : AIable::PlayerWinScore;
}

}  // namespace

static_assert(sizeof(MonteCarloTree::Node) <= 32, "nodes are kept to half a cache line");

MonteCarloTree::MonteCarloTree(const SearchSetup& setup, const PackedPosition& root,
                               SearchRandom& random, const std::atomic<int>& totalTrial,
                               std::size_t expectedNodes)
    : setup_(setup), random_(random), totalTrial_(totalTrial), scratch_(setup, root) {
    nodes_.reserve(std::max<std::size_t>(expectedNodes, 1));
    Node node;
    node.IsAITurn = true;
    node.Position = root;
    nodes_.push_back(node);
}

int MonteCarloTree::PickUniform(int count) {
    return Scale(random_(), count);
}

void MonteCarloTree::AddChild(const Node& parent, const SearchMove& move, bool isEnd, int score) {
    Node child;
    child.Score = static_cast<std::int8_t>(score);
    child.IsEnd = isEnd;
    child.IsAITurn = !parent.IsAITurn;
    child.PreviousBehavior = move;
    child.Position = parent.Position;
    if (move.Kind != SearchMoveKind::Goal) {
        child.Position[static_cast<std::size_t>(move.Token)] = PackCell(move.Square, move.Level);
    }
    nodes_.push_back(child);
}

void MonteCarloTree::Expand(std::uint32_t index) {
    const Node parent = nodes_[index];  // a copy: adding children may move the array
    const bool side = parent.IsAITurn;
    const SearchBoard board(setup_, parent.Position);
    const auto firstChild = static_cast<std::uint32_t>(nodes_.size());

    if (const SearchMove perfect = board.PerfectGameMove(side); perfect.Token >= 0) {
        AddChild(parent, perfect, true, WinScore(side));
    } else if (const int goal = board.FirstGoalToken(side); goal >= 0) {
        const SearchMove entry{static_cast<std::int8_t>(goal),
                               static_cast<std::int8_t>(board.Square(goal)),
                               static_cast<std::int8_t>(board.Level(goal)), SearchMoveKind::Goal};
        AddChild(parent, entry, true, WinScore(side));
    } else {
        std::array<SearchMove, 8> moves;
        const std::int8_t* tokens = setup_.TokensOf(side);
        for (int i = 0; i < setup_.NumTokensOf(side); ++i) {
            const int token = tokens[i];
            if (!board.IsMovable(token)) {
                continue;
            }
            const int n = board.SquareMoves(token, moves.data());
            for (int m = 0; m < n; ++m) {
                AddChild(parent, moves[static_cast<std::size_t>(m)], false, 0);
            }
        }
    }
    Node& node = nodes_[index];
    node.FirstChild = firstChild;
    node.NumChildren = static_cast<std::uint8_t>(nodes_.size() - firstChild);
}

std::uint32_t MonteCarloTree::NextChildNode(std::uint32_t index) {
    return NextChildNode(index, std::log10(static_cast<double>(totalTrial_.load())));
}

std::uint32_t MonteCarloTree::NextChildNode(std::uint32_t index, double logTotal) {
    const Node& node = nodes_[index];
    const std::uint32_t end = node.FirstChild + node.NumChildren;
    untried_.clear();
    for (std::uint32_t c = node.FirstChild; c < end; ++c) {
        if (nodes_[c].IsEnd) {
            return c;
        }
        if (nodes_[c].NumTrial == 0) {
            untried_.push_back(c);
        }
    }
    if (!untried_.empty()) {
        return untried_[static_cast<std::size_t>(PickUniform(static_cast<int>(untried_.size())))];
    }
    auto ucb = [&](const Node& c) {
        const double trials = c.NumTrial;
        return (trials - c.Wins) / trials + std::sqrt(logTotal / trials);
    };
    std::uint32_t best = node.FirstChild;
    double bestValue = ucb(nodes_[best]);
    for (std::uint32_t c = node.FirstChild + 1; c < end; ++c) {
        const double value = ucb(nodes_[c]);
        // Ties and undefined values go to the later child.
        if (!(bestValue > value)) {
            best = c;
            bestValue = value;
        }
    }
    return best;
}

void MonteCarloTree::Evaluate(std::uint32_t index, const std::stop_token& stop) {
    EvaluateBelow(index, std::log10(static_cast<double>(totalTrial_.load())), stop);
}

void MonteCarloTree::EvaluateBelow(std::uint32_t index, double logTotal,
                                   const std::stop_token& stop) {
    if (nodes_[index].IsEnd) {
        // The winning move into an end node was the other side's: no win here.
        ++nodes_[index].NumTrial;
        return;
    }
    if (nodes_[index].NumChildren > 0) {
        const std::uint32_t child = NextChildNode(index, logTotal);
        EvaluateBelow(child, logTotal, stop);
        Node& node = nodes_[index];
        if (nodes_[child].Score == WinScore(node.IsAITurn)) {
            ++node.Wins;
        }
        ++node.NumTrial;
        return;
    }
    const int score = Playout(nodes_[index].Position, nodes_[index].IsAITurn, stop);
    Node& node = nodes_[index];
    if (score == WinScore(node.IsAITurn)) {
        ++node.Wins;
    }
    ++node.NumTrial;
    node.Score = static_cast<std::int8_t>(score);
    if (node.NumTrial == _maxNumTrial) {
        Expand(index);
    }
}

ZELBAR_POPCOUNT_DISPATCH
int MonteCarloTree::Playout(const PackedPosition& position, bool isAITurn,
                            const std::stop_token& stop) {
    SearchBoard& board = scratch_;
    board.Reset(position);
    // Kept in locals: the board's byte stores could alias them and force reloads every move.
    const int depth = setup_.Depth;
    const std::array<std::uint8_t, kMaxSearchSquares> ringInside = setup_.RingInside;
    const std::array<int, 8> ringOffset = setup_.RingOffset;
    SearchRandom random = random_;
    struct Commit {  // the generator's state goes back on every way out
        SearchRandom& to;
        SearchRandom& from;
        ~Commit() { to = from; }
    } commit{random_, random};
    bool side = isAITurn;
    for (int played = 0;; ++played) {
        if (played % 64 == 0 && stop.stop_requested()) {
            throw Zelbar::Common::InvalidOperationError("Canceled");
        }
        if (board.FirstGoalToken(side) >= 0 || board.PerfectGameMove(side).Token >= 0) {
            playoutMoves_ += static_cast<std::uint64_t>(played);
            return WinScore(side);
        }
        if (played == MaxPlayoutMoves) {
            return 0;
        }
        // A uniformly random token among those that can step somewhere, then one of its
        // steps: drawing again after a token without steps keeps the choice uniform.
        const std::uint64_t full = board.Board().FullStacks() << (depth + 1);
        unsigned movers = board.MovableMask(side);
        int token = -1;
        unsigned free = 0;
        std::uint64_t draw = 0;
        while (movers != 0) {
            draw = random();
            token = SelectToken(movers, Scale(draw, std::popcount(movers)));
            const auto square = static_cast<std::size_t>(board.Square(token));
            free = ~Ring(full, static_cast<int>(square), depth) & ringInside[square];
            if (free != 0) {
                break;
            }
            movers &= ~(1U << token);
        }
        if (movers == 0) {
            // A side that cannot move would wait for its clock to run out.
            return WinScore(!side);
        }
        const int slot = Zelbar::Common::Detail::SelectInByte[free][static_cast<std::size_t>(
            Scale(draw >> 32, std::popcount(free)))];
        board.Apply(board.StepToSquare(
            token, board.Square(token) + ringOffset[static_cast<std::size_t>(slot)]));
        side = !side;
    }
}

std::uint32_t MonteCarloTree::MostTriedChild(std::uint32_t index) const {
    const Node& node = nodes_[index];
    std::uint32_t best = node.FirstChild;
    for (std::uint32_t c = node.FirstChild + 1; c < node.FirstChild + node.NumChildren; ++c) {
        if (nodes_[c].NumTrial >= nodes_[best].NumTrial) {
            best = c;
        }
    }
    return best;
}

}  // namespace Zelbar::Match::Solo::AIs
