#pragma once

#include <string>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Server {

// Remote-configuration values: strings (often JSON texts) by key, one document per key in
// "remoteConfig", so they are read fresh from the store on every request.
class RemoteConfig {
public:
    static constexpr const char* Collection = "remoteConfig";

    explicit RemoteConfig(Store::DocumentStore& store) : _store(store) {}

    Store::Json All() const;
    void Set(const std::string& key, const std::string& value);

private:
    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Server
