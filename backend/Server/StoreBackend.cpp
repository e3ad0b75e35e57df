/*
 * Picks the storage engine from the store setting and builds what goes with it. Open returns
 * documents, job leases and signing key as one set, using PostgreSQL when IsPostgres accepts the
 * text and SQLite when the text is empty. OpenForAdmin also asks IsPostgres but opens the
 * documents alone. Both get the SQLite path from SqliteFile, so the same data folder leads them to
 * the same file.
 */
#include "Server/StoreBackend.h"

#include <QDir>

#include "Auth/SigningKeyFile.h"
#include "Store/PostgresDocumentStore.h"
#include "Store/PostgresJobLeases.h"
#include "Store/SqliteDocumentStore.h"

namespace Zelbar::Backend::Server {

namespace {
QString SqliteFile(const QString& dataDirectory) {
    return QDir(dataDirectory).filePath(QStringLiteral("zelbar.sqlite"));
}
}  // namespace

// Judges the text alone and connects to nothing: "host=db dbname=x" is accepted for its "=", while
// an empty string gives false.
bool StoreBackend::IsPostgres(const QString& store) {
    // Both URI forms libpq takes, and its key=value form.
    return store.startsWith(u"postgresql://") || store.startsWith(u"postgres://") ||
           store.contains(u'=');
}

StoreBackend StoreBackend::Open(const QString& store, const QString& dataDirectory,
                                const QString& signingKeyFile) {
    StoreBackend backend;
    if (IsPostgres(store)) {
        auto documents = std::make_unique<Store::PostgresDocumentStore>(store.toStdString());
        // The shared secret must be read before the move below, which leaves documents null. A key
        // file, when named, takes precedence over it.
        backend.signingKey = signingKeyFile.isEmpty()
                                 ? documents->SharedSecret("access-token-signing-key")
                                 : Auth::SigningKeyFile::LoadOrCreate(signingKeyFile);
        backend.store = std::move(documents);
        backend.leases = std::make_unique<Store::PostgresJobLeases>(store.toStdString());
        return backend;
    }
    // Other text is refused rather than ignored, so a mistyped "postgres:/db" cannot quietly start
    // the server on SQLite.
    if (!store.isEmpty()) {
        throw std::runtime_error("the store must be a postgresql:// URL (or empty for SQLite)");
    }
    backend.store = std::make_unique<Store::SqliteDocumentStore>(SqliteFile(dataDirectory));
    backend.leases = std::make_unique<Functions::SoleInstanceLeases>();
    backend.signingKey = Auth::SigningKeyFile::LoadOrCreate(
        signingKeyFile.isEmpty() ? QDir(dataDirectory).filePath(QStringLiteral("signing.key"))
                                 : signingKeyFile);
    return backend;
}

std::unique_ptr<Store::DocumentStore> StoreBackend::OpenForAdmin(const QString& store,
                                                                 const QString& dataDirectory) {
    if (IsPostgres(store)) {
        return std::make_unique<Store::PostgresDocumentStore>(store.toStdString());
    }
    auto sqlite = std::make_unique<Store::SqliteDocumentStore>(SqliteFile(dataDirectory));
    // Called before the store is handed out, so it comes ahead of the caller's first write.
    sqlite->LogChangesForServer();
    return sqlite;
}

}  // namespace Zelbar::Backend::Server
