#pragma once

#include <QTcpServer>

#include "Server/ConnectionQuota.h"
#include "Server/MaskCheckingSocket.h"
#include "Server/Settings.h"

namespace Zelbar::Backend::Server {

// Accepts each connection behind a MaskCheckingSocket, counted against its address's quota
// from its first byte on; one over the quota is answered 503 and closed at once.
class FrontTcpServer : public QTcpServer {
    Q_OBJECT

public:
    FrontTcpServer(const Limits& limits, ConnectionQuota& quota, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    static void TurnAway(int descriptor);

    static constexpr qint64 MaxFrameHeaderBytes = 14;

    MaskCheckingSocket::Bounds _bounds;
    qint64 _readAheadBytes;
    ConnectionQuota& _quota;
};

}  // namespace Zelbar::Backend::Server
