#pragma once

#include <string>

#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

// Remote configuration (always read from the store), callable functions and messaging tokens.
class ServiceRequests {
public:
    // The identity providers a client may sign in with, as a JSON object text by provider id.
    static constexpr const char* IdentityProvidersKey = "identityProviders";

    explicit ServiceRequests(BackendServices& services) : _services(services) {}

    Store::Json GetConfig(const std::string& caller, const Store::Json& body);
    Store::Json Call(const Functions::Caller& caller, const Store::Json& body);
    Store::Json GetMessagingToken(const std::string& caller);

private:
    BackendServices& _services;
};

}  // namespace Zelbar::Backend::Protocol
