#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace Zelbar::Backend::Server {

// Turns SIGTERM and SIGINT into a Qt signal on the event loop (the handler only writes to a
// socket pair, which is all a signal handler may safely do).
class ShutdownSignals : public QObject {
    Q_OBJECT

public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void ShutdownRequested();

private:
    static void Handle(int signal);

    std::unique_ptr<QSocketNotifier> _notifier;
};

}  // namespace Zelbar::Backend::Server
