#include "Protocol/RateLimiter.h"

#include <algorithm>

namespace Zelbar::Backend::Protocol {

RateLimiter::RateLimiter(double perSecond, double burst)
    : _perSecond(perSecond), _burst(burst), _tokens(burst) {
    _clock.start();
}

void RateLimiter::Refill() {
    const qint64 now = _clock.nsecsElapsed();
    _tokens =
        std::min(_burst, _tokens + static_cast<double>(now - _lastNanoseconds) * 1e-9 * _perSecond);
    _lastNanoseconds = now;
}

void RateLimiter::Charge(double tokens) {
    Refill();
    // A debt deeper than a burst would refuse a connection for longer than any single request
    // is worth.
    _tokens = std::max(-_burst, _tokens - tokens);
}

bool RateLimiter::TryTake() {
    Refill();
    if (_tokens < 1) {
        return false;
    }
    _tokens -= 1;
    return true;
}

}  // namespace Zelbar::Backend::Protocol
