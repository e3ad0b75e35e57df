#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zelbar::Backend::Functions {

// Which of the jobs that must run once in the whole service (pairing, ticks, rankings,
// triggers) this instance runs now. Asked on every run; cheap.
class JobLeases {
public:
    virtual ~JobLeases() = default;
    virtual bool Holds(const std::string& job) = 0;
    // How far the holder of a job that follows the change log got, so whoever takes the job
    // over goes on from there. Noted by the holder only; kept when the holder dies.
    virtual void NoteProgress(const std::string& job, std::uint64_t change) = 0;
    virtual std::optional<std::uint64_t> Progress(const std::string& job) = 0;
};

// One instance alone: it runs everything.
class SoleInstanceLeases final : public JobLeases {
public:
    bool Holds(const std::string&) override { return true; }
    void NoteProgress(const std::string&, std::uint64_t) override {}
    std::optional<std::uint64_t> Progress(const std::string&) override { return std::nullopt; }
};

}  // namespace Zelbar::Backend::Functions
