#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Liveness {

class ConnectionCheckController;
class ConnectionCheckMirror;
class MatchSkeletonCache;
class LivenessJob;

// Signs of life of the players of a match ("v2_updateConnectionCheck") and the job that ends
// silent matches.
class LivenessArea {
public:
    explicit LivenessArea(GameContext& context);
    ~LivenessArea();

private:
    std::unique_ptr<MatchSkeletonCache> _matches;
    std::unique_ptr<ConnectionCheckMirror> _kept;
    std::unique_ptr<ConnectionCheckController> _checks;
    std::unique_ptr<LivenessJob> _job;
};

}  // namespace Zelbar::Backend::Game::Liveness
