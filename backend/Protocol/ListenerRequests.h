#pragma once

#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

class ClientConnection;

// listen and unlisten. A listener sees the state at subscription first, then every later commit.
class ListenerRequests {
public:
    explicit ListenerRequests(BackendServices& services) : _services(services) {}

    Store::Json Listen(ClientConnection& connection, const Store::Json& body);
    Store::Json Unlisten(ClientConnection& connection, const Store::Json& body);

private:
    BackendServices& _services;
};

}  // namespace Zelbar::Backend::Protocol
