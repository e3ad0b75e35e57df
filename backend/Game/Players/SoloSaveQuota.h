#pragma once

#include "Access/UsageAllowance.h"
#include "Functions/FunctionRegistry.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Players {

// How many solo matches, and how many bytes of them, one account and one address may save per
// period ("soloMatches" settings: savesPerAccount, saveBytesPerAccount, savesPerAddress,
// saveBytesPerAddress, quotaPeriodSeconds). Only saves that were stored count.
class SoloSaveQuota {
public:
    explicit SoloSaveQuota(const Store::Json& settings);

    // Fails with "quota-exceeded" when a save of `bytes` would go over either figure.
    void Check(const Functions::Caller& caller, std::size_t bytes);
    void Count(const Functions::Caller& caller, std::size_t bytes);

private:
    Access::AccountAndAddressAllowance _allowance;
};

}  // namespace Zelbar::Backend::Game::Players
