#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

namespace Zelbar::Backend::Functions {

// Periodic jobs (pairing, liveness, rankings) run on the server's event loop.
class JobScheduler : public QObject {
    Q_OBJECT

public:
    void Schedule(const std::string& name, std::chrono::milliseconds interval,
                  std::function<void()> job);
    void StopAll();
};

}  // namespace Zelbar::Backend::Functions
