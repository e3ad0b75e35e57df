/*
 * Turns clocks that have run out into lost matches, one pass per call of Run. Candidates come from
 * the mirror of kept clocks, but each is judged against the match as loaded from the store, since
 * the mirror may lag. The loss is written under a guard that checks the turn again, and the match
 * is closed only after that write succeeds.
 */
#include "Game/Turns/TimeUpJob.h"

#include <QDebug>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Results/MatchCloser.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Game::Turns {

namespace {
using Common::MatchDocuments;
}  // namespace

void TimeUpJob::Run() {
    const auto now = QDateTime::currentDateTimeUtc();
    const auto allowance = _clock.Settings().latencyAllowance;
    // The cutoff lies one allowance in the past: with 2000 ms, a clock that runs out at 10:01:00
    // is picked up only after 10:01:02, in line with MostLeftIn.
    for (const auto& clock : _kept.RunOutBefore(now.addMSecs(-allowance.count()))) {
        // One broken document must not stop the watch over the others.
        try {
            Judge(clock, now);
        } catch (const std::exception& error) {
            qWarning().noquote() << "the clock of match" << QString::fromStdString(clock.id)
                                 << "failed:" << error.what();
        }
    }
}

void TimeUpJob::Judge(const Store::StoredDocument& clock, const QDateTime& now) {
    const auto match = MatchDocuments::Load(_context.store, clock.id);
    if (!match || !TurnClock::IsRunning(*match)) {
        _context.store.Delete({Common::Collections::MatchClocks, clock.id}, Store::Unguarded());
        return;
    }
    const auto mostLeft = _clock.MostLeftIn(clock.data, *match, now);
    // A clock that cannot be read also gives nullopt, so it never costs a player the match.
    if (!mostLeft || *mostLeft >= 0) {
        return;  // the turn moved on, and its clock is on its way
    }
    if (WriteTimeUp(clock, *match)) {
        _context.closer.Close(clock.id);
    }
}

bool TimeUpJob::WriteTimeUp(const Store::StoredDocument& clock, const Store::Json& match) {
    const auto loser = Common::DocumentMembers::TextOf(match, "turnPlayerId");
    const Store::Json turn = clock.data;
    try {
        _context.store.Update(
            {Common::Collections::Matches, clock.id},
            {{{"winner"}, MatchDocuments::OpponentOf(match, loser)},
             {{"players", loser, "timeLeft"}, 0.0}},
            [turn](const std::optional<Store::Json>& before, const std::optional<Store::Json>&) {
                // Another instance may have stored a move since the match was read.
                if (!before || !TurnClock::IsRunning(*before) ||
                    !TurnClock::IsOfTurn(turn, *before)) {
                    throw Store::StoreError("aborted", "the turn is over");
                }
            });
        return true;
    } catch (const Store::StoreError& error) {
        // Either the guard found the turn over or the document is gone, so there is no loss to
        // write. Other errors go up to Run, which logs them and takes the next clock.
        if (error.Code() != "aborted" && error.Code() != "not-found") {
            throw;
        }
        return false;
    }
}

}  // namespace Zelbar::Backend::Game::Turns
