#pragma once

#include <QElapsedTimer>

namespace Zelbar::Backend::Protocol {

// A token bucket: `burst` requests at once, refilled at `perSecond`. A request takes one token
// to be let in; what it then costs beyond that (documents read, bytes sent) is charged after,
// and may leave the bucket in debt, which refuses the next requests until it is paid back.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst);

    bool TryTake();
    void Charge(double tokens);

private:
    void Refill();

    double _perSecond;
    double _burst;
    double _tokens;
    QElapsedTimer _clock;
    qint64 _lastNanoseconds = 0;
};

}  // namespace Zelbar::Backend::Protocol
