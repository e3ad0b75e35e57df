#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QString>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Common {

// Calls the backend's callable functions. The result is one JSON text, parsed into the
// response record with keys matched regardless of letter case (the record's FromJson does so
// through JsonText::ValueIgnoringCase).
class CloudFunctionClient {
public:
    // Raw JSON text of the result.
    static QFuture<QString> Request(const QString& path, const QJsonObject& parameters = {});
    // The result text parsed as a JSON object.
    static QFuture<QJsonObject> RequestObject(const QString& path,
                                              const QJsonObject& parameters = {});

    template <typename T>
    static QFuture<T> Request(const QString& path, const QJsonObject& parameters = {}) {
        return RequestObject(path, parameters).then([path](const QJsonObject& object) {
            auto record = T::FromJson(object);
            if (!record) {
                throw Backend::BackendError(Backend::BackendError::BadReply,
                                            QStringLiteral("Unexpected result of ") + path);
            }
            return *record;
        });
    }
};

}  // namespace Zelbar::Common
