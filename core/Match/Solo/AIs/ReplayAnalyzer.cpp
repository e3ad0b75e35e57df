/*
 * Replays a match's records into a list of positions and judges single positions from one player's
 * point of view. Positions looks up each record among the legal moves of the latest position, so
 * it applies only generated moves. Judge takes any position, combining the evaluator's score with
 * its likeliest move.
 */
#include "Match/Solo/AIs/ReplayAnalyzer.h"

#include <algorithm>
#include <array>

namespace Zelbar::Match::Solo::AIs {

namespace {

// An unknown id yields NoToken rather than an error.
int TokenIndex(const MatchEntity& match, const std::string& id) {
    for (std::size_t k = 0; k < match.tokens.size(); ++k) {
        if (match.tokens.EntryAt(k).first == id) {
            return static_cast<int>(k);
        }
    }
    return Position::NoToken;
}

std::optional<Move> RecordedMove(const Position& position, const MatchEntity& match,
                                 const MatchRecordEntity& record) {
    if (!record.tokenTo) {
        return std::nullopt;
    }
    const int token = TokenIndex(match, record.tokenTo->id);
    const int square =
        position.Geometry().SquareOf(record.tokenTo->positionX, record.tokenTo->positionZ);
    for (const Move& move : position.LegalMoves()) {
        // A goal entry is matched by its token alone; the recorded square matters only for a
        // square move.
        if (move.Token == token &&
            (record.tokenTo->isOnGoal ? move.IsGoal : !move.IsGoal && move.Square == square)) {
            return move;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Position> ReplayAnalyzer::Positions(const MatchEntity& rewound) {
    MatchEntity start = rewound;
    // Clears the outcome on a copy, so the caller's match keeps its result.
    start.winner.reset();
    start.isRepetition = false;
    start.isPerfectGame = false;
    start.isEnded = false;
    start.isInvalid = false;
    if (!rewound.records.empty() && rewound.records.front().tokenFrom) {
        // The owner of the first moved token has the first turn; without records the match's own
        // turn player stands.
        start.turnPlayerId = rewound.records.front().tokenFrom->playerId;
    }
    std::vector<Position> positions{Position::BoardOf(start)};
    for (const auto& record : rewound.records) {
        // Works on a copy, so the positions already listed stay unchanged. Three playable records
        // give four positions; records after a decided board are ignored.
        Position next = positions.back();
        if (next.IsOver()) {
            break;
        }
        const auto move = RecordedMove(next, rewound, record);
        if (!move) {
            break;
        }
        next.Apply(*move);
        positions.push_back(std::move(next));
    }
    return positions;
}

int ReplayAnalyzer::SideOf(const MatchEntity& match, const std::string& playerId) {
    return match.players.At(playerId).isFirst ? 0 : 1;
}

PositionJudgement ReplayAnalyzer::Judge(const Position& position, int side) {
    PositionJudgement judgement;
    if (position.IsOver()) {
        const int winner = position.Winner();
        judgement.Value = winner < 0 ? 0.0F : (winner == side ? 1.0F : -1.0F);
        return judgement;
    }
    const float value = evaluator_.Value(position);
    // The evaluator scores for the side to move: 0.3 becomes -0.3 when judging for the other side.
    judgement.Value = position.SideToMove() == side ? value : -value;
    const MoveList moves = position.LegalMoves();
    // Leaves before the search for a maximum, which would have no valid element to point at. The
    // value is kept.
    if (moves.Empty()) {
        return judgement;
    }
    std::array<float, MoveList::Capacity> priors{};
    evaluator_.Priors(position, moves, std::span(priors.data(), moves.Size()));
    // The first move wins a tie. The preferred move belongs to the side to move, even when the
    // value is for the other side.
    const auto best = std::max_element(priors.begin(), priors.begin() + moves.Size());
    const Move& move = moves[static_cast<int>(best - priors.begin())];
    const auto square = static_cast<std::size_t>(move.Square);
    judgement.Preferred = PreferredMove{move.Token, position.Geometry().Column[square],
                                        position.Geometry().Row[square], move.IsGoal};
    return judgement;
}

}  // namespace Zelbar::Match::Solo::AIs
