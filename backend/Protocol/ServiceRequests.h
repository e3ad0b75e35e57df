#pragma once

#include <string>

#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

// Remote configuration (always read from the store) and callable functions.
class ServiceRequests {
public:
    explicit ServiceRequests(BackendServices& services) : _services(services) {}

    Store::Json GetConfig(const std::string& caller, const Store::Json& body);
    Store::Json Call(const std::string& caller, const Store::Json& body);

private:
    BackendServices& _services;
};

}  // namespace Zelbar::Backend::Protocol
