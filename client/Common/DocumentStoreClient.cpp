/*
 * Turns document operations into requests on the current backend connection and unpacks their
 * replies. The calls go through Send, which looks the connection up anew each time, so a replaced
 * connection is picked up without any state here. Continuations then reduce the reply to what the
 * caller needs, and a failure skips them and stays in the returned future.
 */
#include "Common/DocumentStoreClient.h"

#include <QJsonArray>

#include "Common/Backend/BackendError.h"
#include "Common/BackendAppConfigurator.h"

namespace Zelbar::Common {

namespace {
QJsonObject Address(const QString& collection, const QString& documentId) {
    return {{QStringLiteral("collection"), collection}, {QStringLiteral("docId"), documentId}};
}

QFuture<QJsonObject> Send(const QString& op, const QJsonObject& body) {
    auto* store = DocumentStoreClient::DocumentStore();
    // No configurator or no connection yet: the caller gets a failed future rather than a null
    // pointer to deal with.
    if (store == nullptr) {
        return QtFuture::makeExceptionalFuture<QJsonObject>(Backend::BackendError(
            QStringLiteral("not-ready"), QStringLiteral("The backend has not been started")));
    }
    // Every failure is logged here once; the caller still gets it.
    return store->Request(op, body).onFailed(
        [op](const Backend::BackendError& error) -> QJsonObject {
            qWarning("Document store %s failed: %s", qPrintable(op), error.what());
            // Rethrown so the future stays failed; returning an object here would turn the failure
            // into a successful empty reply.
            throw error;
        });
}

// Takes the data of each entry in reply order and drops whatever else the entry holds. A reply
// without a documents array yields an empty list, not an error.
QList<QJsonObject> Documents(const QJsonObject& result) {
    QList<QJsonObject> documents;
    for (const auto& entry : result.value(QStringLiteral("documents")).toArray()) {
        documents.append(entry.toObject().value(QStringLiteral("data")).toObject());
    }
    return documents;
}
}  // namespace

Backend::BackendConnection* DocumentStoreClient::DocumentStore() {
    auto* configurator = BackendAppConfigurator::Instance();
    return configurator ? configurator->DocumentStore() : nullptr;
}

// Wraps the time in a marked object, since JSON has no time type. For example 12:00 at two hours
// ahead of UTC is written as 10:00 with a Z suffix.
QJsonObject DocumentStoreClient::Timestamp(const QDateTime& dateTime) {
    // In UTC: a local time without its offset would not read back as the same instant.
    return {{QStringLiteral("$timestamp"), dateTime.toUTC().toString(Qt::ISODateWithMs)}};
}

QFuture<std::optional<QJsonObject>> DocumentStoreClient::GetOne(const DocumentQuery& query) {
    return Send(QStringLiteral("query"), query.ToRequestBody()).then([](const QJsonObject& result) {
        // The query carries no limit, so the whole result is unpacked before the first document is
        // taken; the ordering decides which one that is. No match gives an empty optional, not a
        // failure.
        const auto documents = Documents(result);
        return documents.isEmpty() ? std::optional<QJsonObject>() : documents.first();
    });
}

QFuture<QList<QJsonObject>> DocumentStoreClient::GetList(const DocumentQuery& query) {
    return Send(QStringLiteral("query"), query.ToRequestBody()).then(&Documents);
}

QFuture<std::optional<QJsonObject>> DocumentStoreClient::GetOne(const QString& path,
                                                                const QString& documentId) {
    return Send(QStringLiteral("get"), Address(path, documentId))
        .then([](const QJsonObject& result) {
            // A missing document is a normal result, kept apart from a failed request. A reply
            // lacking the flag also reads as missing, because toBool defaults to false.
            if (!result.value(QStringLiteral("exists")).toBool()) {
                return std::optional<QJsonObject>();
            }
            return std::optional(result.value(QStringLiteral("data")).toObject());
        });
}

QFuture<QJsonObject> DocumentStoreClient::Set(const QString& collectionName,
                                              const QString& documentId,
                                              const QJsonObject& documentData) {
    auto body = Address(collectionName, documentId);
    body.insert(QStringLiteral("data"), documentData);
    // The caller gets back the data it passed in, not what the server stored; the capture keeps a
    // copy until the reply arrives.
    return Send(QStringLiteral("set"), body).then([documentData](const QJsonObject&) {
        return documentData;
    });
}

QFuture<QJsonObject> DocumentStoreClient::Add(const QString& collectionName,
                                              const QJsonObject& documentData) {
    const QJsonObject body{{QStringLiteral("collection"), collectionName},
                           {QStringLiteral("data"), documentData}};
    // The new id is not passed back: callers get the record they wrote.
    return Send(QStringLiteral("add"), body).then([documentData](const QJsonObject&) {
        return documentData;
    });
}

QFuture<bool> DocumentStoreClient::Update(const QString& collectionName, const QString& documentId,
                                          const QJsonObject& updates) {
    auto body = Address(collectionName, documentId);
    body.insert(QStringLiteral("updates"), updates);
    // The result is true or a failed future, never false, so callers must handle the failure and
    // not test the value.
    return Send(QStringLiteral("update"), body).then([](const QJsonObject&) { return true; });
}

QFuture<bool> DocumentStoreClient::Update(const QString& documentPath, const QJsonObject& updates) {
    // Splits at the last slash because the collection part may contain slashes itself: a/b/c
    // becomes collection a/b and document c.
    const auto slash = documentPath.lastIndexOf(u'/');
    // Refuses a path with no slash (-1), an empty collection (0) or an empty document id, as in
    // a/b/ where the slash at 3 is the last of 4 characters.
    if (slash <= 0 || slash == documentPath.size() - 1) {
        return QtFuture::makeExceptionalFuture<bool>(Backend::BackendError(
            QStringLiteral("bad-request"), QStringLiteral("Not a document path: ") + documentPath));
    }
    return Update(documentPath.left(slash), documentPath.mid(slash + 1), updates);
}

QFuture<bool> DocumentStoreClient::DeleteOne(const QString& collectionName,
                                             const QString& documentId) {
    return Send(QStringLiteral("delete"), Address(collectionName, documentId))
        .then([](const QJsonObject&) { return true; });
}

}  // namespace Zelbar::Common
