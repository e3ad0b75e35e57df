#pragma once

#include <string>

namespace Zelbar::Backend::Functions {

// Which of the jobs that must run once in the whole service (pairing, ticks, rankings,
// triggers) this instance runs now. Asked on every run; cheap.
class JobLeases {
public:
    virtual ~JobLeases() = default;
    virtual bool Holds(const std::string& job) = 0;
};

// One instance alone: it runs everything.
class SoleInstanceLeases final : public JobLeases {
public:
    bool Holds(const std::string&) override { return true; }
};

}  // namespace Zelbar::Backend::Functions
