#pragma once

#include <QAbstractHttpServer>
#include <QDir>

namespace Zelbar::Backend::Server {

// The one listening port: WebSocket upgrades are handed over (newWebSocketConnection), plain
// HTTP GETs under /files/ are served read-only from the storage folder; a request that asks
// for "Connection: close" gets its answer and the connection closed.
class HttpFrontServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit HttpFrontServer(QString storageDirectory, QObject* parent = nullptr);

    static constexpr const char* FilesPrefix = "/files/";

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QString ConfinedPath(const QString& urlPath) const;
    void AnswerAndClose(const QHttpServerRequest& request, QTcpSocket* socket);

    QString _storage;
};

}  // namespace Zelbar::Backend::Server
