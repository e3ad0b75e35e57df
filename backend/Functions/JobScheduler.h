#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

#include "Functions/JobLeases.h"

namespace Zelbar::Backend::Functions {

// Periodic jobs (pairing, liveness, rankings) run on the server's event loop. A scheduled job
// runs on one instance of the service at a time: the one the leases say holds it.
class JobScheduler : public QObject {
    Q_OBJECT

public:
    explicit JobScheduler(JobLeases& leases) : _leases(leases) {}

    void Schedule(const std::string& name, std::chrono::milliseconds interval,
                  std::function<void()> job);
    // For work every instance does for itself.
    void ScheduleOnEveryInstance(const std::string& name, std::chrono::milliseconds interval,
                                 std::function<void()> job);
    void StopAll();

private:
    JobLeases& _leases;
};

}  // namespace Zelbar::Backend::Functions
