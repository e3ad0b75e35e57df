#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QString>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Common {

// Reads remote parameters, always fresh from the server; each value is a JSON text.
class RemoteConfigClient {
public:
    static QFuture<QJsonObject> FetchParamObject(const QString& key);

    template <typename T>
    static QFuture<T> FetchParam(const QString& key) {
        return FetchParamObject(key).then([key](const QJsonObject& object) {
            auto value = T::FromJson(object);
            if (!value) {
                throw Backend::BackendError(Backend::BackendError::BadReply,
                                            QStringLiteral("Bad remote parameter ") + key);
            }
            return *value;
        });
    }
};

}  // namespace Zelbar::Common
