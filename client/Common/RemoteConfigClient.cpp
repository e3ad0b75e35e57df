/*
 * Asks the backend for one parameter and unwraps the JSON object that is sent as text inside the
 * reply.
 */
#include "Common/RemoteConfigClient.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Common {

QFuture<QJsonObject> RemoteConfigClient::FetchParamObject(const QString& key) {
    auto* store = DocumentStoreClient::DocumentStore();
    if (store == nullptr) {
        // A failed future instead of a throw lets callers handle this like any other backend
        // error.
        return QtFuture::makeExceptionalFuture<QJsonObject>(Backend::BackendError(
            QStringLiteral("not-ready"), QStringLiteral("The backend has not been started")));
    }
    const QJsonObject body{{QStringLiteral("keys"), QJsonArray{key}}};
    return store->Request(QStringLiteral("getConfig"), body)
        .then([key](const QJsonObject& result) {
            // Missing levels turn into undefined values and end as unparsable text, so the check
            // below covers them. With key "k", the reply {"values":{"k":"{\"a\":1}"}} yields
            // {"a":1}.
            const auto value = result.value(QStringLiteral("values")).toObject().value(key);
            const auto document = QJsonDocument::fromJson(value.toString().toUtf8());
            if (!value.isString() || !document.isObject()) {
                throw Backend::BackendError(Backend::BackendError::BadReply,
                                            QStringLiteral("No usable remote parameter ") + key);
            }
            return document.object();
        })
        .onFailed([key](const Backend::BackendError& error) -> QJsonObject {
            qWarning("Remote parameter %s: %s", qPrintable(key), error.what());
            // Rethrown after logging so that the caller's future still fails.
            throw error;
        });
}

}  // namespace Zelbar::Common
