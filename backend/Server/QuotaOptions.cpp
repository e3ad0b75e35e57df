/*
 * Overlays the quota settings on a Quotas that already holds its defaults. Read takes the two
 * plain numbers itself and hands each nested group to ReadFigures; both go through ReadNumber,
 * which writes only members that are present.
 */
#include "Server/QuotaOptions.h"

#include <string>

#include "Server/UnknownSettings.h"

namespace Zelbar::Backend::Server {

namespace {
void ReadNumber(const Store::Json& object, const char* key, double& target) {
    // A present value of the wrong type, such as a string, throws; ServerOptions::ReadConfigFile
    // catches that and rejects the file.
    if (object.contains(key)) {
        target = object[key].get<double>();
    }
}

void ReadFigures(const Store::Json& quotas, const char* key,
                 Access::AccountAndAddressAllowance::Figures& target) {
    // A missing group becomes an empty object, so all four defaults stay.
    const auto figures = quotas.value(key, Store::Json::object());
    WarnAboutUnknown(figures, {"perAccount", "bytesPerAccount", "perAddress", "bytesPerAddress"},
                     std::string("quotas.") + key + ".");
    ReadNumber(figures, "perAccount", target.perAccount);
    ReadNumber(figures, "bytesPerAccount", target.bytesPerAccount);
    ReadNumber(figures, "perAddress", target.perAddress);
    ReadNumber(figures, "bytesPerAddress", target.bytesPerAddress);
}
}  // namespace

void QuotaOptions::Read(const Store::Json& quotas, Quotas& target) {
    WarnAboutUnknown(quotas,
                     {"periodSeconds", "signUpsPerAddress", "crashReports", "analyticsEvents"},
                     "quotas.");
    ReadNumber(quotas, "periodSeconds", target.periodSeconds);
    ReadNumber(quotas, "signUpsPerAddress", target.signUpsPerAddress);
    ReadFigures(quotas, "crashReports", target.crashReports);
    ReadFigures(quotas, "analyticsEvents", target.analyticsEvents);
}

}  // namespace Zelbar::Backend::Server
