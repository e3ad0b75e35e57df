#include "Game/Players/SoloSaveQuota.h"

#include <cstdint>

#include "Functions/FunctionFailure.h"
#include "Game/Common/DocumentMembers.h"

namespace Zelbar::Backend::Game::Players {

namespace {
using Members = Common::DocumentMembers;

Access::AccountAndAddressAllowance::Figures FiguresOf(const Store::Json& settings) {
    // A solo match takes minutes and its save a few kilobytes: two a minute for an hour is far
    // beyond what one player plays, and a household or a school behind one address gets ten
    // times that.
    return {Members::PositiveNumberOf(settings, "savesPerAccount", 120),
            Members::PositiveNumberOf(settings, "saveBytesPerAccount", 16 << 20),
            Members::PositiveNumberOf(settings, "savesPerAddress", 1200),
            Members::PositiveNumberOf(settings, "saveBytesPerAddress", 160 << 20)};
}

std::chrono::milliseconds PeriodOf(const Store::Json& settings) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(
        Members::PositiveNumberOf(settings, "quotaPeriodSeconds", 3600) * 1000));
}
}  // namespace

SoloSaveQuota::SoloSaveQuota(const Store::Json& settings)
    : _allowance(FiguresOf(settings), PeriodOf(settings)) {}

void SoloSaveQuota::Check(const Functions::Caller& caller, std::size_t bytes) {
    if (!_allowance.Allows(caller.userId, caller.address, static_cast<double>(bytes))) {
        throw Functions::FunctionFailure("quota-exceeded",
                                         "too many solo matches saved for now; try again later");
    }
}

void SoloSaveQuota::Count(const Functions::Caller& caller, std::size_t bytes) {
    _allowance.Take(caller.userId, caller.address, static_cast<double>(bytes));
}

}  // namespace Zelbar::Backend::Game::Players
