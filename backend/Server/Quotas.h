#pragma once

#include <chrono>

#include "Access/UsageAllowance.h"

namespace Zelbar::Backend::Server {

// What one account and one address may store or create per period ("quotas" in the settings
// file). Each is a burst of the whole figure, then that figure per period.
struct Quotas {
    double periodSeconds = 3600;
    // New anonymous accounts from one address.
    double signUpsPerAddress = 100;
    // Documents added and their bytes (compact JSON).
    Access::AccountAndAddressAllowance::Figures crashReports{60, 1 << 20, 600, 10 << 20};
    Access::AccountAndAddressAllowance::Figures analyticsEvents{600, 1 << 20, 6000, 10 << 20};

    std::chrono::milliseconds Period() const {
        return std::chrono::milliseconds(static_cast<qint64>(periodSeconds * 1000));
    }
};

}  // namespace Zelbar::Backend::Server
