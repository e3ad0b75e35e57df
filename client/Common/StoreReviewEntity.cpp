/*
 * Turns the prompt's state into the JSON text that the preferences store and later parse.
 */
#include "Common/StoreReviewEntity.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

QString StoreReviewEntity::ToJsonText() const {
    return Util::JsonText::OrderedObject(
        {{QStringLiteral("totalWin"), totalWin}, {QStringLiteral("isReviewed"), isReviewed}});
}

}  // namespace Zelbar::Common
