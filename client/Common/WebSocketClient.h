#pragma once

#include <QPointer>
#include <QWebSocket>
#include <memory>

#include "Common/IBidirectionable.h"

namespace Zelbar::Common {

// The realtime channel for development against a local emulator: one socket per document,
// each text message is that document's state. The online match uses DocumentStoreListener.
class WebSocketClient final : public IBidirectionable {
    Q_OBJECT

public:
    static inline const QString URL = QStringLiteral("ws://127.0.0.1:5001/");

    explicit WebSocketClient(QObject* parent = nullptr);
    ~WebSocketClient() override;

    void Connect(const QString& path, const QString& id) override;
    QFuture<bool> Send(const QJsonObject& updates) override;
    void Stop() override;

private:
    std::unique_ptr<QWebSocket> _ws;
};

}  // namespace Zelbar::Common
