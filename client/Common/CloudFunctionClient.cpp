/*
 * Calls a named backend function over the shared connection and peels its reply in layers: the
 * reply object holds a text, and that text is itself JSON. Each layer is checked in a
 * continuation, and a mismatch becomes a bad-reply error in the returned future. An error raised
 * in an early layer skips the later parsing steps and reaches the caller with its code intact.
 */
#include "Common/CloudFunctionClient.h"

#include <QJsonDocument>

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Common {

QFuture<QString> CloudFunctionClient::Request(const QString& path, const QJsonObject& parameters) {
    auto* store = DocumentStoreClient::DocumentStore();
    if (store == nullptr) {
        return QtFuture::makeExceptionalFuture<QString>(Backend::BackendError(
            QStringLiteral("not-ready"), QStringLiteral("The backend has not been started")));
    }
    const QJsonObject body{{QStringLiteral("name"), path}, {QStringLiteral("params"), parameters}};
    return store->Request(QStringLiteral("call"), body)
        .then([path](const QJsonObject& result) {
            const auto data = result.value(QStringLiteral("data"));
            if (!data.isString()) {
                throw Backend::BackendError(
                    Backend::BackendError::BadReply,
                    QStringLiteral("The result of %1 is not text").arg(path));
            }
            return data.toString();
        })
        .onFailed([](const Backend::BackendError& error) -> QString {
            // Only an error raised by the function itself has its own code worth logging; other
            // failures, including the bad-reply above, pass through unlogged.
            if (error.Code() == u"function-error") {
                qCritical("%s", qPrintable(error.FunctionCode()));
                qCritical("%s", qPrintable(error.Message()));
            }
            throw error;
        });
}

QFuture<QJsonObject> CloudFunctionClient::RequestObject(const QString& path,
                                                        const QJsonObject& parameters) {
    // The path is captured by value because the continuation can run after this call has returned.
    return Request(path, parameters).then([path](const QString& text) {
        QJsonParseError parseError;
        const auto document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
        // Valid JSON is not enough: a text such as [1] parses without error but is still refused,
        // as callers expect named fields.
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            throw Backend::BackendError(Backend::BackendError::BadReply,
                                        QStringLiteral("The result of %1 is not a JSON object: %2")
                                            .arg(path, parseError.errorString()));
        }
        return document.object();
    });
}

}  // namespace Zelbar::Common
