/*
 * Carries one document's JSON over a web socket that Connect creates and Stop destroys. Incoming
 * text, errors and disconnection leave as the Received, Failed and Completed signals. Send writes
 * to the current socket and returns a failed future when there is none.
 */
#include "Common/WebSocketClient.h"

#include <QJsonDocument>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Common {

WebSocketClient::WebSocketClient(QObject* parent) : IBidirectionable(parent) {}

WebSocketClient::~WebSocketClient() {
    // Stopping here cuts the signals while the client is still whole, so closing the socket cannot
    // call back into it during destruction.
    Stop();
}

void WebSocketClient::Connect(const QString& path, const QString& id) {
    Stop();
    _ws = std::make_unique<QWebSocket>();
    connect(_ws.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const auto document = QJsonDocument::fromJson(text.toUtf8());
        // Text that is not a JSON object is still reported, as an empty optional.
        Q_EMIT Received(document.isObject() ? std::optional(document.object()) : std::nullopt);
    });
    connect(_ws.get(), QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this] {
                const auto message = _ws->errorString();
                qCritical("WebSocket Error Message: %s", qPrintable(message));
                Q_EMIT Failed(message);
            });
    connect(_ws.get(), &QWebSocket::disconnected, this, [this] {
        qInfo("Disconnected Server");
        Q_EMIT Completed();
    });
    _ws->open(QUrl(URL + path + u'/' + id));
}

QFuture<bool> WebSocketClient::Send(const QJsonObject& updates) {
    if (!_ws) {
        return QtFuture::makeExceptionalFuture<bool>(
            Backend::BackendError(QStringLiteral("not-connected"),
                                  QStringLiteral("Call Send() after calling Connect()")));
    }
    _ws->sendTextMessage(QString::fromUtf8(QJsonDocument(updates).toJson(QJsonDocument::Compact)));
    // True means the text was handed to the socket, not that the server received it.
    return QtFuture::makeReadyFuture(true);
}

void WebSocketClient::Stop() {
    if (!_ws) {
        return;
    }
    qInfo("Close");
    // Disconnecting first keeps a deliberate close from emitting Completed.
    _ws->disconnect(this);
    _ws->close();
    _ws.reset();
}

}  // namespace Zelbar::Common
