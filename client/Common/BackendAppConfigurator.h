#pragma once

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <memory>

#include "Common/Backend/BackendConnection.h"

namespace Zelbar::Common {

// Owns the connection to the backend ("the document store" of the other clients) and its
// start-up. Every Reset drops the connection in use, with its listeners, and opens a new one.
class BackendAppConfigurator : public QObject {
    Q_OBJECT

public:
    static inline const QString ProjectId = QStringLiteral("zelbar-prod");
    static inline const QString DefaultUrl = QStringLiteral("ws://127.0.0.1:5001/");

    // The address: the --backend option, else ZELBAR_BACKEND_URL, else the local backend.
    static QUrl ResolveUrl(const QStringList& arguments);
    // The run's configurator (Services), or null outside a run.
    static BackendAppConfigurator* Instance();

    explicit BackendAppConfigurator(QUrl url, QObject* parent = nullptr);

    // Completes with true once the fresh connection is ready; fails when it cannot be reached.
    QFuture<bool> Reset();
    Backend::BackendConnection* DocumentStore() const { return _documentStore.get(); }
    const QUrl& Url() const { return _url; }

Q_SIGNALS:
    void DocumentStoreReplaced(Zelbar::Common::Backend::BackendConnection* store);

private:
    QUrl _url;
    std::unique_ptr<Backend::BackendConnection> _documentStore;
};

}  // namespace Zelbar::Common
