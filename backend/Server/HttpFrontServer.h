#pragma once

#include <QAbstractHttpServer>
#include <QDir>
#include <QHash>
#include <QHostAddress>
#include <QPair>

class QWebSocket;

namespace Zelbar::Backend::Server {

// The one listening port: WebSocket upgrades are handed over (newWebSocketConnection), plain
// HTTP GETs under /files/ are served read-only from the storage folder; a request that asks
// for "Connection: close" gets its answer and the connection closed.
class HttpFrontServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit HttpFrontServer(QString storageDirectory, QObject* parent = nullptr);

    static constexpr const char* FilesPrefix = "/files/";

    // The TCP socket under a WebSocket just handed over (Qt does not make it the WebSocket's
    // child), found among the upgrades not yet handed over by its peer; null if none matches.
    QTcpSocket* TakeSocketOf(const QWebSocket& webSocket);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QString ConfinedPath(const QString& urlPath) const;
    void AnswerAndClose(const QHttpServerRequest& request, QTcpSocket* socket);

    static QPair<QHostAddress, quint16> PeerOf(const QAbstractSocket& socket);

    QString _storage;
    // By peer; thousands may wait at once when clients reconnect together.
    QHash<QPair<QHostAddress, quint16>, QTcpSocket*> _upgrading;
};

}  // namespace Zelbar::Backend::Server
