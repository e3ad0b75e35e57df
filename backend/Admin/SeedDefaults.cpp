/*
 * Fills in the configuration keys and the sponsors document that a store lacks, and leaves
 * existing ones as they are, so repeated runs change nothing more.
 */
#include "Admin/SeedDefaults.h"

namespace Zelbar::Backend::Admin {

void SeedDefaults::Apply(Store::DocumentStore& store) {
    Server::RemoteConfig config(store);
    // Read once for all the keys below, which works because each key is set at most once.
    const auto present = config.All();
    const auto setDefault = [&](const std::string& key, const Store::Json& value) {
        if (!present.contains(key)) {
            // Set takes the value as text, hence the dump.
            config.Set(key, value.dump());
        }
    };
    setDefault("maintenance", {{"IsUnderMaintenance", false}, {"Until", 0}});
    setDefault("app_version",
               {{"LatestVersion", "0.1.0"}, {"StoreUrl", "https://zelbar.example/"}});
    // The client reads these at start-up; an empty credits list is a valid one.
    if (!store.Get({"sponsors", "sponsors"})) {
        store.Set({"sponsors", "sponsors"},
                  {{"platinumSponsors", Store::Json::object()},
                   {"goldSponsors", Store::Json::object()},
                   {"silverSponsors", Store::Json::object()},
                   {"bronzeSponsors", Store::Json::object()}},
                  Store::Unguarded());
    }
}

}  // namespace Zelbar::Backend::Admin
