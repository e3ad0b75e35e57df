/*
 * Turns two paired tickets into a stored match and returns its id for the tickets to carry. The
 * players are taken from the tickets alone, the terms from the settings, and the layout from the
 * match type. One random engine serves both the first-mover draw and the layouts, and each draw
 * changes its state, so calls on one instance must not overlap.
 */
#include "Game/Matchmaking/RatedMatchMaker.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Creation/MatchDocumentFactory.h"
#include "Game/Creation/StartPositionRule.h"
#include "Game/Creation/VarietyLayoutGenerator.h"
#include "Match/Common/MatchUtil.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
Creation::MatchSeat SeatOf(const Store::Json& ticket) {
    using Common::DocumentMembers;
    Creation::MatchSeat seat;
    seat.playerId = DocumentMembers::TextOf(ticket, "playerId");
    seat.name = DocumentMembers::TextOf(ticket, "name");
    seat.rating = DocumentMembers::IntOf(ticket, "rating");
    seat.currentStreak = DocumentMembers::IntOf(ticket, "currentStreak");
    // The seat's own initial value is passed as the fallback for a ticket without this member.
    seat.gradeId = DocumentMembers::TextOf(ticket, "gradeId", seat.gradeId);
    seat.tokenMoveType = DocumentMembers::TextOf(ticket, "tokenMoveType", seat.tokenMoveType);
    seat.isShinyName = DocumentMembers::IsTrue(ticket, "isShinyName");
    return seat;
}
}  // namespace

Creation::LayoutPlan RatedMatchMaker::LayoutFor(const std::string& type) {
    if (type == Zelbar::Common::Constants::VarietyMatchType) {
        // Ends after LayoutAttempts draws at the latest. If none of them is playable, the variety
        // match gets the standard small-board layout below, so the caller receives a layout either
        // way.
        for (int attempt = 0; attempt < LayoutAttempts; ++attempt) {
            auto plan = Creation::VarietyLayoutGenerator::Generate(_rng);
            if (Creation::StartPositionRule::IsPlayable(plan)) {
                return plan;
            }
        }
    }
    return Creation::LayoutPlan::Standard(std::string(Match::Common::MatchUtil::SmallBoardType));
}

std::string RatedMatchMaker::Create(const std::string& type, int season, const Store::Json& ticketA,
                                    const Store::Json& ticketB) {
    // One draw decides both seats: the second gets the negation, so exactly one player moves
    // first.
    const bool aMovesFirst = std::bernoulli_distribution(0.5)(_rng);
    const Creation::MatchTerms terms{type, season, _settings.TimeLimitOf(type), std::nullopt};
    const auto match = Creation::MatchDocumentFactory::Build(
        terms, LayoutFor(type), {{SeatOf(ticketA), aMovesFirst}, {SeatOf(ticketB), !aMovesFirst}});
    _store.Set({Common::Collections::Matches, match.id},
               Creation::MatchDocumentFactory::ToDocument(match), Store::Unguarded());
    return match.id;
}

}  // namespace Zelbar::Backend::Game::Matchmaking
