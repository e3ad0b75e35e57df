#include "Server/QuotaOptions.h"

#include <cstdio>
#include <set>
#include <string>

namespace Zelbar::Backend::Server {

namespace {
void Warn(const Store::Json& object, const std::set<std::string>& known,
          const std::string& prefix) {
    for (const auto& [name, value] : object.items()) {
        if (!known.contains(name)) {
            std::fprintf(stderr, "zelbar-backend: unknown setting \"%s%s\" ignored\n",
                         prefix.c_str(), name.c_str());
        }
    }
}

void ReadNumber(const Store::Json& object, const char* key, double& target) {
    if (object.contains(key)) {
        target = object[key].get<double>();
    }
}

void ReadFigures(const Store::Json& quotas, const char* key,
                 Access::AccountAndAddressAllowance::Figures& target) {
    const auto figures = quotas.value(key, Store::Json::object());
    Warn(figures, {"perAccount", "bytesPerAccount", "perAddress", "bytesPerAddress"},
         std::string("quotas.") + key + ".");
    ReadNumber(figures, "perAccount", target.perAccount);
    ReadNumber(figures, "bytesPerAccount", target.bytesPerAccount);
    ReadNumber(figures, "perAddress", target.perAddress);
    ReadNumber(figures, "bytesPerAddress", target.bytesPerAddress);
}
}  // namespace

void QuotaOptions::Read(const Store::Json& quotas, Quotas& target) {
    Warn(quotas, {"periodSeconds", "signUpsPerAddress", "crashReports", "analyticsEvents"},
         "quotas.");
    ReadNumber(quotas, "periodSeconds", target.periodSeconds);
    ReadNumber(quotas, "signUpsPerAddress", target.signUpsPerAddress);
    ReadFigures(quotas, "crashReports", target.crashReports);
    ReadFigures(quotas, "analyticsEvents", target.analyticsEvents);
}

}  // namespace Zelbar::Backend::Server
