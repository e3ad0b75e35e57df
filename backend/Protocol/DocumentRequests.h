#pragma once

#include <string>

#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

// get, query, set, add, update and delete, each checked against the access rules and the
// document bounds inside the store's transaction.
class DocumentRequests {
public:
    explicit DocumentRequests(BackendServices& services) : _services(services) {}

    Store::Json Get(const std::string& caller, const Store::Json& body);
    Store::Json Query(const std::string& caller, const Store::Json& body);
    Store::Json Set(const std::string& caller, const Store::Json& body);
    Store::Json Add(const std::string& caller, const Store::Json& body);
    Store::Json Update(const std::string& caller, const Store::Json& body);
    Store::Json Delete(const std::string& caller, const Store::Json& body);

private:
    Store::WriteGuard GuardFor(const std::string& caller, const Store::DocumentKey& key) const;
    void CheckBounds(const Store::Json& document) const;
    Store::Json Normalised(Store::Json value) const;
    Store::Json DocumentData(const Store::Json& body) const;

    BackendServices& _services;
};

}  // namespace Zelbar::Backend::Protocol
