/*
 * Grows a search tree in one flat array and rates its leaves by random play-outs. Evaluate
 * descends from a node through NextChildNode until it meets an end node or a leaf, and the trial
 * and win counts are updated on the way back. A leaf that has had _maxNumTrial play-outs gets its
 * children from Expand. Siblings lie next to each other, so a node needs just a first index and a
 * count. Indexes stay valid as the array grows, but references do not. The play-out board,
 * generator and list of untried children are reused between calls, so a tree serves one thread at
 * a time.
 */
#include "Match/Solo/AIs/MonteCarloTree.h"

#include <bit>
#include <cmath>

#include "Common/CpuDispatch.h"
#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

int WinScore(bool isAI) {
    return isAI ? AIable::AIWinScore : AIable::PlayerWinScore;
}

}  // namespace

static_assert(sizeof(MonteCarloTree::Node) <= 32, "nodes are kept to half a cache line");

MonteCarloTree::MonteCarloTree(const SearchSetup& setup, const PackedPosition& root,
                               SearchRandom& random, const std::atomic<int>& totalTrial,
                               std::size_t expectedNodes)
    : setup_(setup), random_(random), totalTrial_(totalTrial), board_(setup) {
    nodes_.reserve(std::max<std::size_t>(expectedNodes, 1));
    Node node;
    // The search is run for the computer's move, so the root is its turn and the turns alternate
    // from there.
    node.IsAITurn = true;
    node.Position = root;
    nodes_.push_back(node);
}

int MonteCarloTree::PickUniform(int count) {
    return ScaleDraw(random_(), count);
}

// A goal entry leaves the token's cell as it was; other moves put the token on its new square and
// level.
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
    // Children are appended in one run from here, which is what lets FirstChild and NumChildren
    // describe them.
    const auto firstChild = static_cast<std::uint32_t>(nodes_.size());

    // A winning move becomes the single child and an end node, so no trials are spent on its
    // alternatives. The perfect game is checked first, then the goal.
    if (const SearchMove perfect = board.PerfectGameMove(side); perfect.Token >= 0) {
        AddChild(parent, perfect, true, WinScore(side));
    } else if (const int goal = board.FirstGoalToken(side); goal >= 0) {
        const SearchMove entry{static_cast<std::int8_t>(goal),
                               static_cast<std::int8_t>(board.Square(goal)),
                               static_cast<std::int8_t>(board.Level(goal)), SearchMoveKind::Goal};
        AddChild(parent, entry, true, WinScore(side));
    } else {
        // Refilled for each token; eight is the number of squares around one.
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
    // Looked up again because the appended children may have moved the array.
    Node& node = nodes_[index];
    node.FirstChild = firstChild;
    // The count must fit in eight bits: 31 movable tokens with eight squares each give 248, one
    // more could exceed 255.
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
        // Untried children come before any comparison, so ucb below does not divide by zero
        // trials.
        if (nodes_[c].NumTrial == 0) {
            untried_.push_back(c);
        }
    }
    if (!untried_.empty()) {
        return untried_[static_cast<std::size_t>(PickUniform(static_cast<int>(untried_.size())))];
    }
    // A child's wins belong to the side on turn there, the rival of the one choosing, so the share
    // is taken from trials - Wins. With 20 trials, 5 wins and logTotal 3 the value is 0.75 +
    // sqrt(3 / 20), about 1.14.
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

// Plays random steps on board_, which Playout must have reset, and returns the winner's score or 0
// when the move limit comes first. Side 1 is the computer.
template <bool Compact>
[[gnu::always_inline]] inline int MonteCarloTree::PlayoutOnBoard(bool isAITurn,
                                                                 const std::stop_token& stop) {
    PlayoutBoard& board = board_;
    SearchRandom random = random_;
    struct Commit {  // the generator's state goes back on every way out
        SearchRandom& to;
        SearchRandom& from;
        ~Commit() { to = from; }
    } commit{random_, random};
    int side = PlayoutBoard::Side(isAITurn);
    for (int played = 0;; ++played) {
        // Polled at moves 0, 64, 128 and so on: cheap inside the loop, yet each play-out checks at
        // least once.
        if (played % 64 == 0 && stop.stop_requested()) {
            throw Zelbar::Common::InvalidOperationError("Canceled");
        }
        // The side on turn wins as soon as a winning move is open to it; the move itself is not
        // played. This comes before the limit check, so a win available at the limit still counts.
        if (board.CanEnterGoal(side) || board.HasPerfectGame(side)) {
            playoutMoves_ += static_cast<std::uint64_t>(played);
            return WinScore(side == 1);
        }
        if (played == MaxPlayoutMoves) {
            return 0;
        }
        const PlayoutBoard::Pick step = board.RandomStep<Compact>(side, random);
        if (step.Token < 0) {
            // A side that cannot move would wait for its clock to run out.
            return WinScore(side == 0);
        }
        board.Step(step.Token, step.To, side);
        side ^= 1;
    }
}

ZELBAR_POPCOUNT_DISPATCH
int MonteCarloTree::Playout(const PackedPosition& position, bool isAITurn,
                            const std::stop_token& stop) {
    // The board kind is settled once here, which makes it a compile-time constant inside the move
    // loop.
    board_.Reset(position);
    return board_.IsCompact() ? PlayoutOnBoard<true>(isAITurn, stop)
                              : PlayoutOnBoard<false>(isAITurn, stop);
}

// The logarithm is taken once and handed down, so the whole descent compares children against the
// same total.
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
        // Taken after the recursive call, which may expand a leaf and move the array.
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
    // Equality makes this happen once per node. A leaf whose side has no move gets no children and
    // simply goes on collecting play-outs.
    if (node.NumTrial == _maxNumTrial) {
        Expand(index);
    }
}

// The node must have children, or the index returned is not one of its own. Ties go to the later
// child: trials of 12, 30 and 30 give the third.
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
