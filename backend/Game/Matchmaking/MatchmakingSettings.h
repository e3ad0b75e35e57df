#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Matchmaking {

// The "matchmaking" section of the game settings; every member is optional.
struct MatchmakingSettings {
    std::chrono::milliseconds pairingInterval{1000};
    // Two tickets pair when their ratings differ by at most base + perSecond * (seconds the
    // longer-waiting one has waited); after unlimitedAfterSeconds any two tickets pair.
    int baseRatingDistance = 100;
    int ratingDistancePerSecond = 20;
    int unlimitedAfterSeconds = 30;
    // Clients of different versions may disagree on the rules, so they are not paired.
    bool sameVersionOnly = true;
    // The client versions the operator has released; empty: any. Tickets of other versions
    // are refused, so a private version cannot pair its holders only with each other.
    std::vector<std::string> releasedVersions;
    // A ticket still unpaired after this long is deleted.
    int ticketExpirySeconds = 60;
    // A waiting ticket whose owner stopped listening to it (or whose connection closed) is
    // deleted once nobody has listened to it again for this long.
    std::chrono::milliseconds abandonedTicketGrace{3000};
    int standardTimeLimit = 180;
    int varietyTimeLimit = 180;

    static MatchmakingSettings From(const Store::Json& section);
    int TimeLimitOf(const std::string& type) const;
    bool IsReleased(const std::string& version) const;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
