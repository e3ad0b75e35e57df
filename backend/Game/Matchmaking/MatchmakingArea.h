/*
 * Declares the owner of the matchmaking parts; they are only forward-declared, so includers do not
 * depend on their headers.
 */
#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Matchmaking {

class TicketController;
class PairingJob;
class AbandonedTicketSweeper;

// Matchmaking tickets ("v5_createTicket") and the pairing job.
class MatchmakingArea {
public:
    explicit MatchmakingArea(GameContext& context);
    // Defaulted in the source file, where the parts are complete.
    ~MatchmakingArea();

private:
    std::unique_ptr<TicketController> _tickets;
    std::unique_ptr<PairingJob> _pairing;
    std::unique_ptr<AbandonedTicketSweeper> _sweeper;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
