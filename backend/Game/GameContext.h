#pragma once

#include <string>

#include "Access/AccessPolicy.h"
#include "Functions/FunctionRegistry.h"
#include "Functions/JobScheduler.h"
#include "Functions/TriggerRegistry.h"
#include "Push/PushService.h"
#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game {

namespace Results {
class MatchCloser;
}

// What the game's areas register into and work with; owned by the server.
struct GameContext {
    Store::DocumentStore& store;
    Functions::FunctionRegistry& functions;
    Functions::TriggerRegistry& triggers;
    Functions::JobScheduler& jobs;
    Access::AccessPolicy& policy;
    Push::PushService& push;
    // The settings file's "game" object.
    const Store::Json& settings;
    Results::MatchCloser& closer;
    // Every change this instance's listeners are told of, whichever instance made it.
    Store::ChangeFeed& feed;

    // One area's settings ("matchmaking", "liveness", ...); empty when not given.
    Store::Json Section(const std::string& name) const { return SectionOf(settings, name); }
    // The same for whoever is built before the context (the match closer).
    static Store::Json SectionOf(const Store::Json& settings, const std::string& name) {
        const auto found = settings.find(name);
        return found != settings.end() && found->is_object() ? *found : Store::Json::object();
    }
};

}  // namespace Zelbar::Backend::Game
