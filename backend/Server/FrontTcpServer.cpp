#include "Server/FrontTcpServer.h"

#include <unistd.h>

#include <memory>

#include "Server/MaskCheckingSocket.h"

namespace Zelbar::Backend::Server {

void FrontTcpServer::incomingConnection(qintptr descriptor) {
    auto inner = std::make_unique<QTcpSocket>();
    if (!inner->setSocketDescriptor(descriptor)) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    addPendingConnection(new MaskCheckingSocket(std::move(inner), this));
}

}  // namespace Zelbar::Backend::Server
