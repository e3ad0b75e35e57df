#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zelbar::Backend::Access {

// How much each key (an account, an address) may use per period: a number of uses and a number
// of bytes, each a bucket that refills evenly over the period, so a burst of the whole
// allowance is fine once and then the pace is the period's. Keys whose buckets are full again
// are forgotten, so the memory follows the keys active within a period.
class UsageAllowance {
public:
    UsageAllowance(double uses, double bytes, std::chrono::milliseconds period);

    // Takes one use of `bytes` from the key; false, taking nothing, when either bucket lacks it.
    bool TryTake(const std::string& key, double bytes = 0);
    // Whether one use of `bytes` would be allowed now (takes nothing).
    bool Allows(const std::string& key, double bytes = 0);
    void Take(const std::string& key, double bytes = 0);

private:
    struct Bucket {
        double uses;
        double bytes;
        qint64 atNanoseconds;
    };

    Bucket& Refilled(const std::string& key);
    void ForgetFullBuckets();

    double _uses;
    double _bytes;
    double _perNanosecond;  // the share of a full bucket refilled per nanosecond
    QElapsedTimer _clock;
    std::unordered_map<std::string, Bucket> _buckets;
    std::size_t _pruneAt = 1024;
};

// The same allowance for a caller's account and for its address: a use counts against both,
// and is refused when either is spent.
class AccountAndAddressAllowance {
public:
    struct Figures {
        double perAccount;
        double bytesPerAccount;
        double perAddress;
        double bytesPerAddress;
    };

    AccountAndAddressAllowance(const Figures& figures, std::chrono::milliseconds period)
        : _accounts(figures.perAccount, figures.bytesPerAccount, period),
          _addresses(figures.perAddress, figures.bytesPerAddress, period) {}

    bool TryTake(const std::string& account, const std::string& address, double bytes = 0);
    bool Allows(const std::string& account, const std::string& address, double bytes = 0);
    void Take(const std::string& account, const std::string& address, double bytes = 0);

private:
    UsageAllowance _accounts;
    UsageAllowance _addresses;
};

}  // namespace Zelbar::Backend::Access
