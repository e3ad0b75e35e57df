#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Liveness {

class ConnectionCheckController;
class ConnectionCheckMirror;
class MatchSkeletonCache;
class LivenessJob;
class LivenessStarter;

// Signs of life of the players of a match ("v2_updateConnectionCheck"), watched from the moment
// both players have joined, and the job that ends silent matches.
class LivenessArea {
public:
    explicit LivenessArea(GameContext& context);
    ~LivenessArea();

private:
    std::unique_ptr<MatchSkeletonCache> _matches;
    std::unique_ptr<ConnectionCheckMirror> _kept;
    std::unique_ptr<ConnectionCheckController> _checks;
    std::unique_ptr<LivenessJob> _job;
    std::unique_ptr<LivenessStarter> _starter;
};

}  // namespace Zelbar::Backend::Game::Liveness
