#pragma once

#include <QTcpServer>

namespace Zelbar::Backend::Server {

// Accepts each connection behind a MaskCheckingSocket.
class FrontTcpServer : public QTcpServer {
    Q_OBJECT

public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

}  // namespace Zelbar::Backend::Server
