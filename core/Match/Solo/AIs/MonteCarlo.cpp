/*
 * Runs a Monte Carlo tree search for a computer move, either on a worker thread or on the
 * caller's. MakeDecision snapshots the tokens, starts the worker and raises the result on
 * Behavior, while Decide converts a position and returns the move directly. Both go through
 * Search, which writes the shared NumTotalTorial and the _last figures, so two searches of one
 * object must not overlap.
 */
#include "Match/Solo/AIs/MonteCarlo.h"

#include <exception>
#include <iostream>

#include "Common/Errors.h"
#include "Match/Solo/AIs/MonteCarloTree.h"
#include "Match/Solo/AIs/SearchBoard.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

// A square packs both coordinates as x * depth + z: with depth 6, square 20 becomes x 3 and z 2. A
// goal move keeps the copied position and only sets isOnGoal.
AIBehaviorEntity ToBehavior(const Tokens& tokens, int depth, const SearchMove& move, int score) {
    const auto& token = *tokens.EntryAt(static_cast<std::size_t>(move.Token)).second;
    auto to = TokenEntity::CloneEntity(token);
    if (move.Kind == SearchMoveKind::Goal) {
        to->isOnGoal = true;
    } else {
        to->positionX = move.Square / depth;
        to->positionZ = move.Square % depth;
        to->positionY = move.Level;
    }
    return AIBehaviorEntity{score, TokenEntity::CloneEntity(token), std::move(to),
                            move.Kind != SearchMoveKind::PerfectGame};
}

}  // namespace

MonteCarlo::MonteCarlo(int width, int depth, std::string aiId, std::string playerId,
                       std::string firstPlayerId, Learning::ZelbarAgent* agent, int numIterations)
    : AIable(width, depth, std::move(aiId), std::move(playerId), std::move(firstPlayerId), agent),
      _numIterations(numIterations) {}

MonteCarlo::~MonteCarlo() {
    // Whoever listens is going away too: a search stopped here reports nothing.
    _closing = true;
    StopSearch();
}

// Joining, not just requesting the stop, guarantees that the worker no longer touches this object.
// It must be called from another thread, since a thread cannot join itself; without a worker it
// does nothing.
void MonteCarlo::StopSearch() {
    if (_worker.joinable()) {
        _worker.request_stop();
        _worker.join();
    }
}

void MonteCarlo::MakeDecision() {
    if (!CanMakeDecision) {
        return;
    }
    CanMakeDecision = false;
    // Assigning to _worker would stop the old search too, but only after the new thread had
    // started, and both would then write NumTotalTorial.
    StopSearch();
    _worker = std::jthread([this, tokens = CopyTokens(TokensInfo->Tokens),
                            tokensMap = TokensInfo->TokensMap](std::stop_token stopToken) {
        BehaviorResult result;
        try {
            result = MonteCarloSearch(tokens, tokensMap, stopToken);
        } catch (const std::exception& error) {
            if (stopToken.stop_requested()) {
                return;  // superseded by a newer search, or the opponent is going away
            }
            std::cerr << "MonteCarlo: search failed: " << error.what() << '\n';
            result = std::current_exception();
        }
        if (!_closing) {
            Behavior.Raise(result);
        }
    });
}

AIBehaviorEntity MonteCarlo::MonteCarloSearch(const Tokens& tokens, const TokensMap& tokensMap,
                                              std::stop_token stopToken) {
    const Found found = Search(tokens, tokensMap, std::move(stopToken));
    return ToBehavior(tokens, Depth, found.Move, found.Score);
}

Match::Move MonteCarlo::Decide(const Match::Position& position, std::stop_token stop) {
    const Tokens tokens = TokensOf(position);
    const Found found = Search(tokens, TokensMapOf(position, tokens), std::move(stop));
    return {found.Move.Token, found.Move.Square, found.Move.Level,
            found.Move.Kind == SearchMoveKind::Goal};
}

MonteCarlo::Found MonteCarlo::Search(const Tokens& tokens, const TokensMap& tokensMap,
                                     std::stop_token stopToken) {
    const SearchSetup setup = MakeSearchSetup(*this, tokens);
    const PackedPosition root = PackPosition(setup, tokens, tokensMap);
    // Each expansion but the root's takes a leaf's 50 play-outs, one per iteration.
    const std::size_t expansions =
        1 + static_cast<std::size_t>(_numIterations / MonteCarloTree::_maxNumTrial);
    // The default 10000 iterations give 1 + 200 expansions; with 12 tokens that is 96 children
    // each, and counting half of them the tree expects 1 + 201 * 48 = 9649 nodes.
    const std::size_t maxChildren = static_cast<std::size_t>(setup.NumTokens) * 8;
    SearchRandom random(Random);
    MonteCarloTree tree(setup, root, random, NumTotalTorial, 1 + expansions * maxChildren / 2);

    tree.Expand(MonteCarloTree::Root());
    if (tree.At(MonteCarloTree::Root()).NumChildren == 0) {
        throw Zelbar::Common::InvalidOperationError("The computer has no move to search");
    }
    for (int i = 0; i < _numIterations; ++i) {
        tree.Evaluate(MonteCarloTree::Root(), stopToken);
        NumTotalTorial = i;
    }
    // Reached only when no iteration threw, so a canceled search keeps the earlier figures.
    _lastNodeCount = tree.NodeCount();
    _lastTreeBytes = tree.CapacityBytes();
    _lastPlayoutMoves = tree.PlayoutMoves();
    const auto& best = tree.At(tree.MostTriedChild(MonteCarloTree::Root()));
    return {best.PreviousBehavior, best.Score};
}

}  // namespace Zelbar::Match::Solo::AIs
