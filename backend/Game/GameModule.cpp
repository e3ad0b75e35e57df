/*
 * Assembles the game by building its areas one after another over a single shared context. The
 * match closer is created before that context, which takes a reference to it, and the store is
 * told about queried members and the unindexed collection before any area exists. The turns area
 * comes first among the areas because the access rules are registered with its clock.
 */
#include "Game/GameModule.h"

#include "Game/Common/GameCollections.h"

#include "Game/Liveness/LivenessArea.h"
#include "Game/Matches/MatchListArea.h"
#include "Game/Matchmaking/MatchmakingArea.h"
#include "Game/Players/PlayerArea.h"
#include "Game/Results/MatchCloser.h"
#include "Game/Results/ResultsArea.h"
#include "Game/Rooms/RoomArea.h"
#include "Game/Rules/GameAccessRules.h"
#include "Game/Turns/TurnsArea.h"

namespace Zelbar::Backend::Game {

GameModule::GameModule(Store::DocumentStore& store, Functions::FunctionRegistry& functions,
                       Functions::TriggerRegistry& triggers, Functions::JobScheduler& jobs,
                       Access::AccessPolicy& policy, Push::PushService& push,
                       Store::ChangeFeed& feed, const Store::Json& settings)
    : _closer(std::make_unique<Results::MatchCloser>(store, settings)),
      _context{store, functions, triggers, jobs, policy, push, settings, *_closer, feed} {
    // The members the game's queries of matches ask for (rooms by id and by their creator,
    // the live match list).
    for (const auto& path : std::vector<std::vector<std::string>>{
             {"roomId"}, {"type"}, {"isEnded"}, {"players", "", "playerId"}}) {
        // Each inner list is one path of member names, so {"roomId"} is a top-level member while
        // the last path reaches into the players.
        store.DeclareQueriedMember(Common::Collections::Matches, path);
    }
    // Rewritten by every liveness call of both players, read only by key.
    store.DeclareUnindexedCollection(Common::Collections::ConnectionChecks);
    _turns = std::make_unique<Turns::TurnsArea>(_context);
    // Dereferences _turns, so this must stay below its creation.
    Rules::GameAccessRules::RegisterInto(_context, _turns->Clock());
    _players = std::make_unique<Players::PlayerArea>(_context);
    _results = std::make_unique<Results::ResultsArea>(_context);
    _matchmaking = std::make_unique<Matchmaking::MatchmakingArea>(_context);
    _rooms = std::make_unique<Rooms::RoomArea>(_context);
    _liveness = std::make_unique<Liveness::LivenessArea>(_context);
    _matchList = std::make_unique<Matches::MatchListArea>(_context);
}

// Defined here, where the area types are complete, as the unique_ptr members need for deletion.
GameModule::~GameModule() = default;

}  // namespace Zelbar::Backend::Game
