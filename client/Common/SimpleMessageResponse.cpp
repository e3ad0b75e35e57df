/*
 * Accepts any reply object as an acknowledgement; a missing or non-text message simply becomes an
 * empty string.
 */
#include "Common/SimpleMessageResponse.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

std::optional<SimpleMessageResponse> SimpleMessageResponse::FromJson(const QJsonObject& object) {
    return SimpleMessageResponse{
        Util::JsonText::ValueIgnoringCase(object, QStringLiteral("message")).toString()};
}

}  // namespace Zelbar::Common
