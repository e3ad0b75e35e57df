#pragma once

#include <QPointer>

#include "Common/Backend/BackendConnection.h"
#include "Common/IBidirectionable.h"

namespace Zelbar::Common {

// The realtime channel over a document listener of the backend. A lost connection or a
// listener ended by the server is reported on Failed; the caller connects again when it wants.
class DocumentStoreListener final : public IBidirectionable {
    Q_OBJECT

public:
    explicit DocumentStoreListener(QObject* parent = nullptr);
    ~DocumentStoreListener() override;

    void Connect(const QString& path, const QString& id) override;
    QFuture<bool> Send(const QJsonObject& updates) override;
    void Stop() override;
    bool IsListening() const { return !_listener.isEmpty(); }
    // The server's id of the listener, once it answered.
    const QString& ListenerId() const { return _listener; }

private:
    void Detach(const QString& reason);

    QString _path;
    QString _document;
    QString _listener;
    QPointer<Backend::BackendConnection> _store;
    QList<QMetaObject::Connection> _connections;
    struct EarlySnapshot {
        QString listenerId;
        bool exists;
        QJsonObject data;
    };
    QList<EarlySnapshot> _early;
    quint64 _attempt = 0;  // which Connect a listen reply answers  // snapshots that came before
                           // the listen reply was seen
};

}  // namespace Zelbar::Common
