/*
 * Limits usage per key with buckets that are refilled lazily: no timer runs, and each check or
 * charge first credits the time elapsed since the key was last touched. Charging also triggers an
 * occasional sweep of the map.
 */
#include "Access/UsageAllowance.h"

#include <algorithm>

namespace Zelbar::Backend::Access {

// A period of 60000 ms is 6e10 ns, so with 60 uses one second restores 1e9 / 6e10 * 60 = 1 use.
// The lower bound of 1 keeps a zero period from dividing by zero.
UsageAllowance::UsageAllowance(double uses, double bytes, std::chrono::milliseconds period)
    : _uses(uses),
      _bytes(bytes),
      _perNanosecond(1.0 / std::max<double>(1.0, static_cast<double>(period.count()) * 1e6)) {
    _clock.start();
}

UsageAllowance::Bucket& UsageAllowance::Refilled(const std::string& key) {
    const qint64 now = _clock.nsecsElapsed();
    auto [found, added] = _buckets.try_emplace(key, Bucket{_uses, _bytes, now});
    auto& bucket = found->second;
    if (!added) {
        const double share = static_cast<double>(now - bucket.atNanoseconds) * _perNanosecond;
        bucket.uses = std::min(_uses, bucket.uses + share * _uses);
        bucket.bytes = std::min(_bytes, bucket.bytes + share * _bytes);
        bucket.atNanoseconds = now;
    }
    return bucket;
}

bool UsageAllowance::Allows(const std::string& key, double bytes) {
    const auto& bucket = Refilled(key);
    return bucket.uses >= 1 && bucket.bytes >= bytes;
}

// Charges without checking, so a direct call can push a bucket below zero; refills must then work
// that off before Allows passes again.
void UsageAllowance::Take(const std::string& key, double bytes) {
    auto& bucket = Refilled(key);
    bucket.uses -= 1;
    bucket.bytes -= bytes;
    if (_buckets.size() >= _pruneAt) {
        ForgetFullBuckets();
    }
}

bool UsageAllowance::TryTake(const std::string& key, double bytes) {
    if (!Allows(key, bytes)) {
        return false;
    }
    Take(key, bytes);
    return true;
}

void UsageAllowance::ForgetFullBuckets() {
    for (auto it = _buckets.begin(); it != _buckets.end();) {
        // Stored levels are stale until refilled. The key already exists, so nothing is inserted
        // while iterating.
        Refilled(it->first);
        const bool full = it->second.uses >= _uses && it->second.bytes >= _bytes;
        it = full ? _buckets.erase(it) : std::next(it);
    }
    // With 700 keys left the next sweep waits for 1400, which keeps the scan's cost small per
    // charge.
    _pruneAt = std::max<std::size_t>(1024, _buckets.size() * 2);
}

bool AccountAndAddressAllowance::Allows(const std::string& account, const std::string& address,
                                        double bytes) {
    return _accounts.Allows(account, bytes) && _addresses.Allows(address, bytes);
}

void AccountAndAddressAllowance::Take(const std::string& account, const std::string& address,
                                      double bytes) {
    _accounts.Take(account, bytes);
    _addresses.Take(address, bytes);
}

bool AccountAndAddressAllowance::TryTake(const std::string& account, const std::string& address,
                                         double bytes) {
    // Both sides are checked before either is charged, so a refusal by address costs the account
    // nothing.
    if (!Allows(account, address, bytes)) {
        return false;
    }
    Take(account, address, bytes);
    return true;
}

}  // namespace Zelbar::Backend::Access
