/*
 * Bundles references to the server's shared parts so that a handler can take them as one argument.
 * It keeps nothing alive: each part must outlive the bundle and everything that holds it.
 */
#pragma once

#include "Access/AccessPolicy.h"
#include "Auth/AuthManager.h"
#include "Functions/FunctionRegistry.h"
#include "Push/PushService.h"
#include "Server/Settings.h"
#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Protocol {

// What request handlers work with; owned by the server.
struct BackendServices {
    Store::DocumentStore& store;
    Store::ChangeFeed& feed;
    Auth::AuthManager& auth;
    Access::AccessPolicy& policy;
    Functions::FunctionRegistry& functions;
    Push::PushService& push;
    const Server::Limits& limits;
    const Server::Quotas& quotas;
};

}  // namespace Zelbar::Backend::Protocol
