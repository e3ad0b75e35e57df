/*
 * Grows a game tree one leaf at a time and picks a root move from the visit counts and proofs it
 * gathers. Start must run first, since it gives the root its children; MarkLosing may then rule
 * some out before Iterate is repeated and Best is read. Each Iterate selects down to a leaf,
 * expands or scores it, and carries the value back up the path. Values and proofs in a node are
 * from the view of the side that moved into it, so they change sign between parent and child.
 */
#include "Match/Solo/AIs/HardTree.h"

#include <array>
#include <cmath>

#include "Common/Errors.h"
#include "Match/Solo/AIs/ForcedLine.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

// A negative Winner means that nobody won, which scores 0 as a draw.
float TerminalValueFor(const Position& position, int mover) {
    if (position.Winner() < 0) {
        return 0.0F;
    }
    return position.Winner() == mover ? 1.0F : -1.0F;
}

}  // namespace

HardTree::HardTree(const Position& root, PositionEvaluator& evaluator, std::mt19937_64& random,
                   Settings settings)
    : root_(root), evaluator_(evaluator), random_(random), settings_(settings) {
    // Room for 65,536 nodes delays reallocation but does not rule it out, so a Node reference must
    // not be used after Expand has appended children. Index 0 is the root.
    nodes_.reserve(1 << 16);
    nodes_.emplace_back();
}

void HardTree::Start() {
    // Checked before Expand, which would otherwise mark the root terminal and leave Best without a
    // child to return.
    if (root_.IsOver() || root_.LegalMoves().Empty()) {
        throw Zelbar::Common::InvalidOperationError("The computer has no move to search");
    }
    Expand(0, root_);
    Node& root = nodes_[0];
    if (settings_.RootNoise <= 0 || root.NumChildren < 2) {
        return;
    }
    // Dirichlet(1) noise: normalised exponential draws.
    std::exponential_distribution<float> draw(1.0F);
    std::array<float, MoveList::Capacity> noise{};
    float total = 0;
    for (int i = 0; i < root.NumChildren; ++i) {
        noise[static_cast<std::size_t>(i)] = draw(random_);
        total += noise[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < root.NumChildren; ++i) {
        Node& child = nodes_[static_cast<std::size_t>(root.FirstChild + i)];
        // The noise is divided by its total, so priors that sum to 1 still do. With a weight of
        // 0.1, a prior of 0.5 and a noise share of 0.2 become 0.45 + 0.02 = 0.47.
        child.Prior = (1 - settings_.RootNoise) * child.Prior +
                      settings_.RootNoise * noise[static_cast<std::size_t>(i)] / total;
    }
}

// Needs the children made by Start. A move already proven keeps its proof, and proving the root
// again lets Solved turn true once the last open move is marked.
void HardTree::MarkLosing(const Move& move) {
    const Node& root = nodes_[0];
    for (int i = 0; i < root.NumChildren; ++i) {
        Node& child = nodes_[static_cast<std::size_t>(root.FirstChild + i)];
        if (child.Played == move && child.Proven == Proof::Open) {
            child.Proven = Proof::Loss;
        }
    }
    Prove(0);
}

float HardTree::Expand(std::int32_t index, const Position& position) {
    // The side to move wins at once: nothing below needs searching.
    if (ForcedLine::WinNow(position).IsValid()) {
        // The root is expanded even when a win is at hand, because Best can only return one of its
        // children.
        if (index != 0) {
            Node& node = nodes_[static_cast<std::size_t>(index)];
            node.Terminal = true;
            node.TerminalValue = -1.0F;
            node.Proven = Proof::Loss;
            return -1.0F;
        }
    }
    const MoveList moves = position.LegalMoves();
    if (moves.Empty()) {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        node.Terminal = true;
        node.TerminalValue = 1.0F;  // the side to move loses on time
        node.Proven = Proof::Win;
        return 1.0F;
    }
    std::array<float, MoveList::Capacity> priors{};
    evaluator_.Priors(position, moves, priors);
    // Children are appended in one block, so FirstChild and NumChildren are enough to find them.
    const auto first = static_cast<std::int32_t>(nodes_.size());
    for (int i = 0; i < moves.Size(); ++i) {
        Node child;
        child.Played = moves[i];
        child.Prior = priors[static_cast<std::size_t>(i)];
        nodes_.push_back(child);
    }
    // Fetched only now, since the push_back calls above may have moved the whole vector.
    Node& node = nodes_[static_cast<std::size_t>(index)];
    node.FirstChild = first;
    node.NumChildren = static_cast<std::int16_t>(moves.Size());
    node.Expanded = true;
    // The evaluator's value is taken for the side to move; the node stores it for the side that
    // moved in, hence the minus.
    return -evaluator_.Value(position);
}

// Picks the child with the best mean value plus an exploration bonus that shrinks as the child is
// visited. With parent visits 3, value sum 0.3 and exploration 1.5, parentQ is -0.1, firstPlay
// -0.3 and scale 3. An unvisited child with prior 0.4 scores -0.3 + 1.2 = 0.9 and beats one with
// two visits, mean 0.3 and prior 0.5, at 0.3 + 0.5 = 0.8.
std::int32_t HardTree::Select(const Node& parent) const {
    const float parentQ =
        parent.Visits > 0 ? -parent.ValueSum / static_cast<float>(parent.Visits) : 0.0F;
    // Unvisited moves start a little below the parent's own standing.
    const float firstPlay = parentQ - 0.2F;
    const float scale = settings_.Exploration * std::sqrt(static_cast<float>(parent.Visits + 1));
    std::int32_t best = -1;
    float bestScore = -INFINITY;
    std::int32_t fallback = parent.FirstChild;
    for (int i = 0; i < parent.NumChildren; ++i) {
        const auto index = parent.FirstChild + i;
        const Node& child = nodes_[static_cast<std::size_t>(index)];
        if (child.Proven == Proof::Win) {
            return index;
        }
        if (child.Proven == Proof::Loss) {
            // The least visited lost child is kept for the case that all are lost, so a fixed
            // iteration count can still run on and spread its visits.
            if (nodes_[static_cast<std::size_t>(fallback)].Visits > child.Visits) {
                fallback = index;
            }
            continue;
        }
        const float q =
            child.Visits > 0 ? child.ValueSum / static_cast<float>(child.Visits) : firstPlay;
        const float score = q + scale * child.Prior / static_cast<float>(1 + child.Visits);
        if (score > bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best >= 0 ? best : fallback;
}

// One winning reply makes the move into this node a loss; only when every reply loses is it a win.
// An open child, which includes a draw, blocks the second case.
void HardTree::Prove(std::int32_t index) {
    Node& node = nodes_[static_cast<std::size_t>(index)];
    if (!node.Expanded || node.Proven != Proof::Open) {
        return;
    }
    bool allLose = true;
    for (int i = 0; i < node.NumChildren; ++i) {
        const Proof child = nodes_[static_cast<std::size_t>(node.FirstChild + i)].Proven;
        if (child == Proof::Win) {
            node.Proven = Proof::Loss;
            return;
        }
        allLose = allLose && child == Proof::Loss;
    }
    if (allLose) {
        node.Proven = Proof::Win;
    }
}

void HardTree::Iterate() {
    Position position = root_;
    path_.clear();
    path_.push_back(0);
    std::int32_t index = 0;
    float value = 0;
    while (true) {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.Terminal) {
            value = node.TerminalValue;
            break;
        }
        if (!node.Expanded) {
            value = Expand(index, position);
            break;
        }
        index = Select(node);
        Node& child = nodes_[static_cast<std::size_t>(index)];
        const int mover = position.SideToMove();
        path_.push_back(index);
        // A terminal child needs no replay: the loop ends on it without reading position again.
        // Other moves are applied on every descent, since a repetition depends on the line played.
        if (!child.Terminal && position.Apply(child.Played) != PositionOutcome::Ongoing) {
            child.Terminal = true;
            child.TerminalValue = TerminalValueFor(position, mover);
            // A draw stays Open, because Proof has no state for it.
            if (child.TerminalValue != 0) {
                child.Proven = child.TerminalValue > 0 ? Proof::Win : Proof::Loss;
            }
        }
    }
    // value is for the side that moved into the last node; each step up flips the side.
    for (auto step = path_.rbegin(); step != path_.rend(); ++step) {
        // Runs from the leaf upwards so that Prove sees the child's new proof first. A leaf value
        // of 1 two plies down adds 1 to the leaf, -1 to its parent and 1 to the root.
        Node& node = nodes_[static_cast<std::size_t>(*step)];
        node.Visits += 1;
        node.ValueSum += value;
        Prove(*step);
        value = -value;
    }
    ++iterations_;
}

Move HardTree::Best() const {
    const Node& root = nodes_[0];
    std::int32_t best = -1;
    for (int i = 0; i < root.NumChildren; ++i) {
        const auto index = root.FirstChild + i;
        const Node& child = nodes_[static_cast<std::size_t>(index)];
        if (child.Proven == Proof::Win) {
            return child.Played;
        }
        if (child.Proven == Proof::Loss) {
            continue;
        }
        // Equal visits are settled by the prior, so with no iterations at all the policy's
        // favourite among the moves not marked as losing is played.
        if (best < 0 || child.Visits > nodes_[static_cast<std::size_t>(best)].Visits ||
            (child.Visits == nodes_[static_cast<std::size_t>(best)].Visits &&
             child.Prior > nodes_[static_cast<std::size_t>(best)].Prior)) {
            best = index;
        }
    }
    if (best < 0) {
        // Every move loses: the one searched most, else the policy's favourite, may hold out
        // against an opponent who misses the win.
        best = root.FirstChild;
        for (int i = 1; i < root.NumChildren; ++i) {
            const Node& child = nodes_[static_cast<std::size_t>(root.FirstChild + i)];
            const Node& held = nodes_[static_cast<std::size_t>(best)];
            if (child.Visits > held.Visits ||
                (child.Visits == held.Visits && child.Prior > held.Prior)) {
                best = root.FirstChild + i;
            }
        }
    }
    return nodes_[static_cast<std::size_t>(best)].Played;
}

// Once Start has run, the counts add up to Iterations, as each descent passes through exactly one
// root move.
std::vector<std::pair<Move, int>> HardTree::RootVisits() const {
    const Node& root = nodes_[0];
    std::vector<std::pair<Move, int>> visits;
    for (int i = 0; i < root.NumChildren; ++i) {
        const Node& child = nodes_[static_cast<std::size_t>(root.FirstChild + i)];
        visits.emplace_back(child.Played, child.Visits);
    }
    return visits;
}

}  // namespace Zelbar::Match::Solo::AIs
