/*
 * Reads and writes configuration values as store documents, keeping no copy of its own.
 */
#include "Server/RemoteConfig.h"

namespace Zelbar::Backend::Server {

Store::Json RemoteConfig::All() const {
    Store::Json values = Store::Json::object();
    for (const auto& document : _store.Query({Collection, {}, std::nullopt})) {
        const auto value = document.data.find("value");
        // A document whose value is missing or not a string is left out instead of failing the
        // whole read.
        if (value != document.data.end() && value->is_string()) {
            values[document.id] = *value;
        }
    }
    return values;
}

void RemoteConfig::Set(const std::string& key, const std::string& value) {
    _store.Set({Collection, key}, {{"value", value}}, Store::Unguarded());
}

}  // namespace Zelbar::Backend::Server
