#include "Admin/SeedDefaults.h"

namespace Zelbar::Backend::Admin {

void SeedDefaults::Apply(Store::DocumentStore& store) {
    Server::RemoteConfig config(store);
    const auto present = config.All();
    const auto setDefault = [&](const std::string& key, const Store::Json& value) {
        if (!present.contains(key)) {
            config.Set(key, value.dump());
        }
    };
    setDefault("maintenance", {{"IsUnderMaintenance", false}, {"Until", 0}});
    setDefault("app_version",
               {{"LatestVersion", "0.1.0"}, {"StoreUrl", "https://zelbar.example/"}});
}

}  // namespace Zelbar::Backend::Admin
