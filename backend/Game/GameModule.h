/*
 * Declares the object that owns the whole game: the match closer, the context built around it and
 * one heap-allocated area per part of the game. The areas are only forward declared, so including
 * this header does not pull in theirs.
 */
#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game {

namespace Players {
class PlayerArea;
}
namespace Liveness {
class LivenessArea;
}
namespace Matches {
class MatchListArea;
}
namespace Matchmaking {
class MatchmakingArea;
}
namespace Rooms {
class RoomArea;
}
namespace Results {
class ResultsArea;
}
namespace Turns {
class TurnsArea;
}

// The game on top of the platform: its functions, triggers, jobs and access rules.
class GameModule {
public:
    GameModule(Store::DocumentStore& store, Functions::FunctionRegistry& functions,
               Functions::TriggerRegistry& triggers, Functions::JobScheduler& jobs,
               Access::AccessPolicy& policy, Push::PushService& push, Store::ChangeFeed& feed,
               const Store::Json& settings);
    ~GameModule();

private:
    // Must stay above _context: members are initialised in declaration order and the context is
    // given *_closer. Destruction runs in reverse, so the areas go before the context and the
    // closer.
    std::unique_ptr<Results::MatchCloser> _closer;
    GameContext _context;
    std::unique_ptr<Turns::TurnsArea> _turns;
    std::unique_ptr<Players::PlayerArea> _players;
    std::unique_ptr<Results::ResultsArea> _results;
    std::unique_ptr<Matchmaking::MatchmakingArea> _matchmaking;
    std::unique_ptr<Rooms::RoomArea> _rooms;
    std::unique_ptr<Liveness::LivenessArea> _liveness;
    std::unique_ptr<Matches::MatchListArea> _matchList;
};

}  // namespace Zelbar::Backend::Game
