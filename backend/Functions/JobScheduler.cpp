/*
 * Gives each job its own repeating timer, owned by the scheduler. Schedule merely wraps the job in
 * a lease check and passes it on to ScheduleOnEveryInstance.
 */
#include "Functions/JobScheduler.h"

#include <QDebug>
#include <QTimer>

namespace Zelbar::Backend::Functions {

void JobScheduler::Schedule(const std::string& name, std::chrono::milliseconds interval,
                            std::function<void()> job) {
    ScheduleOnEveryInstance(name, interval, [this, name, job = std::move(job)] {
        // Asked at each tick, so a job can move between instances without being rescheduled.
        if (_leases.Holds(name)) {
            job();
        }
    });
}

void JobScheduler::ScheduleOnEveryInstance(const std::string& name,
                                           std::chrono::milliseconds interval,
                                           std::function<void()> job) {
    auto* timer = new QTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, [name, job = std::move(job)] {
        // Exceptions must not escape into Qt's event loop; after a failure the timer keeps
        // ticking.
        try {
            job();
        } catch (const std::exception& e) {
            qWarning().noquote() << "job" << QString::fromStdString(name) << "failed:" << e.what();
        }
    });
    timer->start();
}

void JobScheduler::StopAll() {
    for (auto* timer : findChildren<QTimer*>()) {
        timer->stop();
    }
}

}  // namespace Zelbar::Backend::Functions
