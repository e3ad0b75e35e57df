/*
 * Builds the ticket controller, the pairing job and the sweeper from one reading of the settings,
 * then registers the ticket function and schedules pairing. The parts are made first because both
 * callbacks reach them through this area.
 */
#include "Game/Matchmaking/MatchmakingArea.h"

#include "Game/Matchmaking/AbandonedTicketSweeper.h"
#include "Game/Matchmaking/MatchmakingSettings.h"
#include "Game/Matchmaking/PairingJob.h"
#include "Game/Matchmaking/TicketController.h"

namespace Zelbar::Backend::Game::Matchmaking {

MatchmakingArea::MatchmakingArea(GameContext& context) {
    const auto settings = MatchmakingSettings::From(context.Section("matchmaking"));
    _tickets = std::make_unique<TicketController>(context.store, settings);
    _pairing = std::make_unique<PairingJob>(context.store, settings);
    _sweeper = std::make_unique<AbandonedTicketSweeper>(context.store, context.feed,
                                                        settings.abandonedTicketGrace);
    context.functions.Register("v5_createTicket",
                               [this](const Functions::Caller& caller, const Store::Json& params) {
                                   return _tickets->CreateTicket(caller, params);
                               });
    context.jobs.Schedule("pairing", settings.pairingInterval, [this] { _pairing->Run(); });
}

// Defined here, where the three owned types are complete; unique_ptr cannot delete a type that is
// only forward-declared.
MatchmakingArea::~MatchmakingArea() = default;

}  // namespace Zelbar::Backend::Game::Matchmaking
