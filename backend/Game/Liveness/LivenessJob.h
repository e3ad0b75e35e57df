#pragma once

#include <QDateTime>

#include "Game/GameContext.h"
#include "Game/Liveness/ConnectionCheckMirror.h"
#include "Game/Liveness/DisconnectionRule.h"
#include "Game/Liveness/LivenessSettings.h"

namespace Zelbar::Backend::Game::Liveness {

// Each tick looks at every liveness document (kept between ticks) and, for a match still being
// played, marks silent players unstable and ends the match as a disconnection of a player silent
// too long. The liveness document of a closed (or vanished) match is deleted, so finished matches
// cost nothing. A match that a move decided but nothing closed is closed once both players have
// been silent past the disconnection limit, so it cannot hang open.
class LivenessJob {
public:
    LivenessJob(GameContext& context, const LivenessSettings& settings,
                ConnectionCheckMirror& checks)
        : _context(context), _settings(settings), _checks(checks) {}

    void Run();

private:
    void Watch(const Store::StoredDocument& check, const QDateTime& now);
    void MarkUnstable(const Store::StoredDocument& check,
                      const std::vector<DisconnectionRule::Silence>& silences,
                      const QDateTime& now);
    void EndAsDisconnection(const std::string& matchId, const Store::Json& match,
                            const std::string& loser);
    std::chrono::milliseconds SilenceOf(const Store::Json& check, const std::string& playerId,
                                        const QDateTime& now) const;

    GameContext& _context;
    LivenessSettings _settings;
    ConnectionCheckMirror& _checks;
};

}  // namespace Zelbar::Backend::Game::Liveness
