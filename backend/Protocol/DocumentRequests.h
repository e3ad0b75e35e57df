#pragma once

#include <map>
#include <string>

#include "Access/UsageAllowance.h"
#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

// get, query, set, add, update and delete, each checked against the access rules and the
// document bounds inside the store's transaction.
class ClientConnection;

class DocumentRequests {
public:
    explicit DocumentRequests(BackendServices& services);

    Store::Json Get(const std::string& caller, const Store::Json& body);
    // Charges the documents it read to the connection's rate limit.
    Store::Json Query(ClientConnection& connection, const Store::Json& body);
    // Documents added to a collection under a quota count against the caller's account and
    // address.
    Store::Json Set(const ClientConnection& connection, const Store::Json& body);
    Store::Json Add(const ClientConnection& connection, const Store::Json& body);
    Store::Json Update(const std::string& caller, const Store::Json& body);
    Store::Json Delete(const std::string& caller, const Store::Json& body);

private:
    Store::WriteGuard GuardFor(const std::string& caller, const Store::DocumentKey& key) const;
    // GuardFor, and a new document of a collection under a quota takes its share of it.
    Store::WriteGuard CreateGuardFor(const ClientConnection& connection,
                                     const Store::DocumentKey& key);
    Store::DocumentQuery QueryOf(const Store::Json& body) const;
    std::size_t LimitOf(const Store::Json& body) const;
    void CheckBounds(const Store::Json& document) const;
    Store::Json Normalised(Store::Json value) const;
    Store::Json DocumentData(const Store::Json& body) const;

    BackendServices& _services;
    std::map<std::string, Access::AccountAndAddressAllowance> _storageQuotas;
};

}  // namespace Zelbar::Backend::Protocol
