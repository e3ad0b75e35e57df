#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Common {

// The answer of functions that only acknowledge.
struct SimpleMessageResponse {
    QString message;
    static std::optional<SimpleMessageResponse> FromJson(const QJsonObject& object);
};

}  // namespace Zelbar::Common
