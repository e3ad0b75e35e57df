#include "Server/HttpFrontServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMimeDatabase>
#include <QTcpSocket>
#include <QWebSocket>

#include "Server/MaskCheckingSocket.h"

namespace Zelbar::Backend::Server {

HttpFrontServer::HttpFrontServer(QString storageDirectory, QObject* parent)
    : QAbstractHttpServer(parent), _storage(QDir(storageDirectory).canonicalPath()) {}

QString HttpFrontServer::ConfinedPath(const QString& urlPath) const {
    if (_storage.isEmpty() || !urlPath.startsWith(QLatin1String(FilesPrefix))) {
        return {};
    }
    const auto relative = urlPath.mid(qsizetype(std::char_traits<char>::length(FilesPrefix)));
    const auto segments = relative.split(u'/');
    for (const auto& segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u"..") {
            return {};
        }
    }
    // Resolving links too: a link inside the folder must not lead out of it.
    const auto canonical = QFileInfo(_storage + u'/' + relative).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(_storage + u'/')) {
        return {};
    }
    return QFileInfo(canonical).isFile() ? canonical : QString();
}

bool HttpFrontServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Accepting an upgrade request without answering it is what makes the base class hand the
    // socket over as a WebSocket.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        // Replies and snapshots are small frames written back to back; with Nagle on, the
        // second waits for the client's delayed ACK (about 40 ms on Linux).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (auto* checking = qobject_cast<MaskCheckingSocket*>(socket)) {
            checking->ExpectUpgrade();
        }
        const auto peer = PeerOf(*socket);
        _upgrading.insert(peer, socket);
        // One whose handshake fails is never handed over.
        connect(socket, &QObject::destroyed, this, [this, peer, socket] {
            if (_upgrading.value(peer) == socket) {
                _upgrading.remove(peer);
            }
        });
        return true;
    }
    if (request.value("connection").toLower().contains("close")) {
        AnswerAndClose(request, socket);
        return true;
    }
    auto responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    const auto path = ConfinedPath(request.url().path(QUrl::FullyDecoded));
    auto* file = new QFile(path);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        delete file;
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    const auto mime = QMimeDatabase().mimeTypeForFile(path).name().toUtf8();
    responder.write(file, mime);  // takes ownership of the file
    return true;
}

// The body is written whole so the socket can be closed once it is sent: a streamed file
// would be cut off.
void HttpFrontServer::AnswerAndClose(const QHttpServerRequest& request, QTcpSocket* socket) {
    using Status = QHttpServerResponder::StatusCode;
    const std::pair<QByteArray, QByteArray> close{"Connection", "close"};
    {
        auto responder = makeResponder(request, socket);
        const auto path = ConfinedPath(request.url().path(QUrl::FullyDecoded));
        QFile file(path);
        if (request.method() != QHttpServerRequest::Method::Get) {
            responder.write({close}, Status::MethodNotAllowed);
        } else if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            responder.write({close}, Status::NotFound);
        } else {
            const auto mime = QMimeDatabase().mimeTypeForFile(path).name().toUtf8();
            responder.write(file.readAll(), {{"Content-Type", mime}, close}, Status::Ok);
        }
    }
    socket->disconnectFromHost();  // after what is still buffered has been sent
}

QPair<QHostAddress, quint16> HttpFrontServer::PeerOf(const QAbstractSocket& socket) {
    return {socket.peerAddress(), socket.peerPort()};
}

QTcpSocket* HttpFrontServer::TakeSocketOf(const QWebSocket& webSocket) {
    auto* tcp = _upgrading.take({webSocket.peerAddress(), webSocket.peerPort()});
    if (tcp) {
        tcp->disconnect(this);  // no longer looked for when it goes
    }
    return tcp;
}

void HttpFrontServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace Zelbar::Backend::Server
