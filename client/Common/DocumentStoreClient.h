#pragma once

#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <optional>

#include "Common/Backend/BackendConnection.h"
#include "Common/Backend/BackendError.h"
#include "Common/DocumentQuery.h"

namespace Zelbar::Common {

// Reads and writes documents. Each call is one request: calling again performs it again.
// Records convert with `static std::optional<T> FromJson(const QJsonObject&)` and
// `QJsonObject ToJson() const`.
class DocumentStoreClient {
public:
    static Backend::BackendConnection* DocumentStore();
    static DocumentQuery GetCollectionRef(const QString& collectionName) {
        return DocumentQuery(collectionName);
    }

    // A time field as the store keeps it.
    static QJsonObject Timestamp(const QDateTime& dateTime);

    static QFuture<std::optional<QJsonObject>> GetOne(const DocumentQuery& query);
    static QFuture<QList<QJsonObject>> GetList(const DocumentQuery& query);
    static QFuture<std::optional<QJsonObject>> GetOne(const QString& path,
                                                      const QString& documentId);
    static QFuture<QJsonObject> Set(const QString& collectionName, const QString& documentId,
                                    const QJsonObject& documentData);
    static QFuture<QJsonObject> Add(const QString& collectionName, const QJsonObject& documentData);
    static QFuture<bool> Update(const QString& collectionName, const QString& documentId,
                                const QJsonObject& updates);
    static QFuture<bool> DeleteOne(const QString& collectionName, const QString& documentId);

    // A document that exists but does not convert is an error, not a missing one.
    template <typename T>
    static QFuture<std::optional<T>> GetOne(const QString& path, const QString& documentId) {
        return GetOne(path, documentId)
            .then([path, documentId](const std::optional<QJsonObject>& document) {
                if (!document) {
                    return std::optional<T>();
                }
                auto record = T::FromJson(*document);
                if (!record) {
                    throw Backend::BackendError(
                        Backend::BackendError::BadReply,
                        QStringLiteral("Unreadable document %1/%2").arg(path, documentId));
                }
                return record;
            });
    }
    // The same update addressed by a document reference, "collection/.../id".
    static QFuture<bool> Update(const QString& documentPath, const QJsonObject& updates);
    template <typename T>
    static QFuture<T> Set(const QString& collectionName, const QString& documentId,
                          const T& record) {
        return Set(collectionName, documentId, record.ToJson()).then([record](const QJsonObject&) {
            return record;
        });
    }
};

}  // namespace Zelbar::Common
