/*
 * Holds the handler objects and the table of routes into them, so that one Dispatch call serves
 * every operation.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Protocol/BackendServices.h"
#include "Protocol/DocumentRequests.h"
#include "Protocol/ListenerRequests.h"
#include "Protocol/Request.h"
#include "Protocol/ServiceRequests.h"
#include "Protocol/SessionRequests.h"

namespace Zelbar::Backend::Protocol {

class ClientConnection;

// Routes each operation to its handler; every operation but the sign-ins needs a signed-in
// connection.
class RequestDispatcher {
public:
    explicit RequestDispatcher(BackendServices& services);

    Store::Json Dispatch(ClientConnection& connection, const Request& request);

private:
    using Handler = std::function<Store::Json(ClientConnection&, const Store::Json& body)>;
    // A route that leaves the flag out needs a sign-in, so an operation is open to anyone only
    // where that is written down.
    struct Route {
        Handler handler;
        bool needsSignIn = true;
    };

    DocumentRequests _documents;
    ListenerRequests _listeners;
    // Keeps the sign-up allowance per address, shared by the connections dispatched here.
    SessionRequests _sessions;
    ServiceRequests _serviceRequests;
    std::map<std::string, Route> _routes;
};

}  // namespace Zelbar::Backend::Protocol
