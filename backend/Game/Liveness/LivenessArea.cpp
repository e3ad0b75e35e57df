/*
 * Connects the liveness parts to the platform: the client call, the periodic job and the trigger
 * on matches. All three work on the same mirror of liveness documents, so a tick sees what calls
 * have written without reading those documents from the store.
 */
#include "Game/Liveness/LivenessArea.h"

#include "Game/Common/GameCollections.h"
#include "Game/Liveness/ConnectionCheckController.h"
#include "Game/Liveness/ConnectionCheckMirror.h"
#include "Game/Liveness/LivenessJob.h"
#include "Game/Liveness/LivenessSettings.h"
#include "Game/Liveness/LivenessStarter.h"
#include "Game/Liveness/MatchSkeletonCache.h"

namespace Zelbar::Backend::Game::Liveness {

LivenessArea::LivenessArea(GameContext& context)
    : _matches(std::make_unique<MatchSkeletonCache>(context.store, context.feed)),
      _kept(std::make_unique<ConnectionCheckMirror>(context.store, context.feed)),
      _checks(std::make_unique<ConnectionCheckController>(context.store, *_matches, *_kept)) {
    // Read once, here; the job's limits and its schedule come from the same settings.
    const auto settings = LivenessSettings::From(context.Section("liveness"));
    _job = std::make_unique<LivenessJob>(context, settings, *_kept);
    context.functions.Register("v2_updateConnectionCheck", [this](const Functions::Caller& caller,
                                                                  const Store::Json& parameters) {
        return _checks->Record(caller.userId, parameters).dump();
    });
    // The callback dereferences _job, so the job is created before it is scheduled; the starter
    // likewise precedes its trigger.
    context.jobs.Schedule("liveness", settings.checkInterval, [this] { _job->Run(); });
    _starter = std::make_unique<LivenessStarter>(context.store, *_kept);
    context.triggers.Register(Common::Collections::Matches,
                              [this](const auto& change) { _starter->OnMatchChange(change); });
}

LivenessArea::~LivenessArea() = default;

}  // namespace Zelbar::Backend::Game::Liveness
