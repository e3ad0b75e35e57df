#pragma once

#include <QElapsedTimer>

namespace Zelbar::Backend::Protocol {

// A token bucket: `burst` requests at once, refilled at `perSecond`.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst);

    bool TryTake();

private:
    double _perSecond;
    double _burst;
    double _tokens;
    QElapsedTimer _clock;
    qint64 _lastNanoseconds = 0;
};

}  // namespace Zelbar::Backend::Protocol
