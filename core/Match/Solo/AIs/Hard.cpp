#include "Match/Solo/AIs/Hard.h"

#include <chrono>
#include <exception>
#include <iostream>

#include "Common/Errors.h"
#include "Learning/AgentRuntime.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/ForcedLine.h"
#include "Match/Solo/AIs/HardTree.h"

namespace Zelbar::Match::Solo::AIs {

using Zelbar::Common::InvalidOperationError;

namespace {

// Node budgets of the forced-line checks: enough for the lines that matter in play, small
// enough to leave the search most of a move's time.
constexpr std::int64_t WinCheckNodes = 400'000;
constexpr std::int64_t LossCheckNodes = 40'000;

const Learning::MlpPolicy& PolicyOf(Learning::ZelbarAgent* agent) {
    const auto* runtime = agent != nullptr ? agent->Runtime() : nullptr;
    const auto* policy = runtime != nullptr
                             ? dynamic_cast<const Learning::MlpPolicy*>(runtime->GetPolicy().get())
                             : nullptr;
    if (policy == nullptr) {
        throw InvalidOperationError(
            "The Hard opponent needs an agent whose runtime holds the "
            "policy network");
    }
    return *policy;
}

AIBehaviorEntity ToBehavior(const Position& position, const Tokens& tokens, const Move& move) {
    const auto& token = *tokens.EntryAt(static_cast<std::size_t>(move.Token)).second;
    auto to = TokenEntity::CloneEntity(token);
    if (move.IsGoal) {
        to->isOnGoal = true;
    } else {
        to->positionX = position.Geometry().Column[static_cast<std::size_t>(move.Square)];
        to->positionZ = position.Geometry().Row[static_cast<std::size_t>(move.Square)];
        to->positionY = move.Level;
    }
    Position after = position;
    const bool perfect = after.Apply(move) == PositionOutcome::PerfectGame;
    return AIBehaviorEntity{0, TokenEntity::CloneEntity(token), std::move(to), !perfect};
}

}  // namespace

Hard::Hard(int width, int depth, std::string aiId, std::string playerId, std::string firstPlayerId,
           Learning::ZelbarAgent* agent, HardSettings settings)
    : AIable(width, depth, std::move(aiId), std::move(playerId), std::move(firstPlayerId), agent),
      _settings(std::move(settings)) {
    if (width != 5 || depth != 6) {
        throw InvalidOperationError("The Hard opponent plays the 5x6 board only, not " +
                                    std::to_string(width) + "x" + std::to_string(depth));
    }
    _evaluator = std::make_unique<PositionEvaluator>(PolicyOf(agent), _settings.Value);
}

Hard::~Hard() {
    // Whoever listens is going away too: a search stopped here reports nothing.
    _closing = true;
    StopSearch();
}

void Hard::StopSearch() {
    if (_worker.joinable()) {
        _worker.request_stop();
        _worker.join();
    }
}

void Hard::MakeDecision() {
    if (!CanMakeDecision) {
        return;
    }
    CanMakeDecision = false;
    StopSearch();
    // The worker reads only its own copies: the match may change while it thinks.
    _worker = std::jthread([this, position = PositionOf(TokensInfo->Tokens, TokensInfo->TokensMap),
                            tokens = CopyTokens(TokensInfo->Tokens)](std::stop_token stopToken) {
        BehaviorResult result;
        try {
            const Move move = Decide(position, stopToken);
            if (stopToken.stop_requested()) {
                return;  // superseded by a newer search, or the opponent is going away
            }
            result = ToBehavior(position, tokens, move);
        } catch (const std::exception& error) {
            std::cerr << "Hard: search failed: " << error.what() << '\n';
            result = std::current_exception();
        }
        if (!_closing) {
            Behavior.Raise(result);
        }
    });
}

Match::Move Hard::Decide(const Match::Position& position, std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    // 3% of the time is left for the answer to come back within it.
    const auto deadline = started + std::chrono::microseconds(_settings.Milliseconds * 970);
    // On the clock, the loss checks give way to the search after half the time.
    const auto checksEnd = started + std::chrono::milliseconds(_settings.Milliseconds / 2);
    const bool timed = _settings.Iterations <= 0;
    _lastIterations = 0;
    _lastWasForced = false;
    if (_settings.WinMoves > 0) {
        ForcedLine winCheck(WinCheckNodes, stop);
        if (const Move win = winCheck.WinningMove(position, _settings.WinMoves); win.IsValid()) {
            _lastWasForced = true;
            return win;
        }
    }
    HardTree tree(position, *_evaluator, Random, {});
    tree.Start();
    if (_settings.LossMoves > 0) {
        for (const Move& move : position.LegalMoves()) {
            if (timed && Clock::now() >= checksEnd) {
                break;
            }
            Position after = position;
            if (after.Apply(move) != PositionOutcome::Ongoing) {
                continue;
            }
            ForcedLine lossCheck(LossCheckNodes, stop);
            if (lossCheck.CanForceWin(after, _settings.LossMoves)) {
                tree.MarkLosing(move);
            }
        }
    }
    // A solved root needs no more thought, unless a fixed count is to repeat exactly.
    while (!stop.stop_requested() && !(timed && tree.Solved())) {
        if (timed ? (tree.Iterations() % 8 == 0 && Clock::now() >= deadline)
                  : tree.Iterations() >= _settings.Iterations) {
            break;
        }
        tree.Iterate();
    }
    _lastIterations = tree.Iterations();
    return tree.Best();
}

}  // namespace Zelbar::Match::Solo::AIs
