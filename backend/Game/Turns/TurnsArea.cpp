/*
 * Builds the parts of the turn clock and connects them: match changes reach the keeper through a
 * trigger, and the time-up job runs at the configured interval. Both work on the same clock and
 * mirror.
 */
#include "Game/Turns/TurnsArea.h"

#include "Game/Common/GameCollections.h"
#include "Game/Turns/TimeUpJob.h"
#include "Game/Turns/TurnClock.h"
#include "Game/Turns/TurnClockKeeper.h"
#include "Game/Turns/TurnClockMirror.h"

namespace Zelbar::Backend::Game::Turns {

TurnsArea::TurnsArea(GameContext& context)
    : _clock(std::make_unique<TurnClock>(context.store,
                                         TurnClockSettings::From(context.Section("turns")))),
      _kept(std::make_unique<TurnClockMirror>(context.store, context.feed)),
      _keeper(std::make_unique<TurnClockKeeper>(context.store, *_clock, *_kept)),
      _job(std::make_unique<TimeUpJob>(context, *_clock, *_kept)) {
    // Read by key only, rewritten with every move.
    context.store.DeclareUnindexedCollection(Common::Collections::MatchClocks);
    // The callbacks registered here hold this object, so it must outlive their last call.
    context.triggers.Register(Common::Collections::Matches,
                              [this](const auto& change) { _keeper->OnMatchChange(change); });
    context.jobs.Schedule("time-up", _clock->Settings().checkInterval, [this] { _job->Run(); });
}

// Defined where the forward-declared types are complete, as unique_ptr needs to delete them.
TurnsArea::~TurnsArea() = default;

}  // namespace Zelbar::Backend::Game::Turns
