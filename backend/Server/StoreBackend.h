#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "Functions/JobLeases.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Server {

// What the settings' store is made of: the documents, who runs the once-only jobs and the
// token signing key the instances share.
struct StoreBackend {
    std::unique_ptr<Store::DocumentStore> store;
    std::unique_ptr<Functions::JobLeases> leases;
    QByteArray signingKey;

    static bool IsPostgres(const QString& store);
    // Throws when the store cannot be opened.
    static StoreBackend Open(const QString& store, const QString& dataDirectory,
                             const QString& signingKeyFile);
    // For the admin command: the documents only. Its writes reach every running server.
    static std::unique_ptr<Store::DocumentStore> OpenForAdmin(const QString& store,
                                                              const QString& dataDirectory);
};

}  // namespace Zelbar::Backend::Server
