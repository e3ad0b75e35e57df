/*
 * Converts the remembered match to JSON text and back. Reading tells two empty results apart: no
 * match stored leaves isValid true, unusable text sets it to false.
 */
#include "Common/MatchInProgressEntity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

QString MatchInProgressEntity::ToJsonText() const {
    return Util::JsonText::OrderedObject(
        {{QStringLiteral("MatchId"), MatchId},
         {QStringLiteral("TimeLeft"), TimeLeft},
         {QStringLiteral("CurrentReturnTimes"), CurrentReturnTimes}});
}

// isValid is written on every path and must not be null.
std::optional<MatchInProgressEntity> MatchInProgressEntity::FromJsonText(const QString& text,
                                                                         bool* isValid) {
    *isValid = true;
    // Empty text and a JSON null are the regular forms of no match, so they count as valid.
    if (text.isEmpty() || text.trimmed() == u"null") {
        return std::nullopt;
    }
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        *isValid = false;
        return std::nullopt;
    }
    if (!document.isObject()) {
        *isValid = false;
        return std::nullopt;
    }
    const auto object = document.object();
    const auto matchId = object.value(QStringLiteral("MatchId"));
    const auto timeLeft = object.value(QStringLiteral("TimeLeft"));
    const auto returns = object.value(QStringLiteral("CurrentReturnTimes"));
    // A missing member fails its type test too: {"MatchId":"m1","TimeLeft":12.5} is rejected
    // because the count is absent. Whole numbers pass isDouble as well.
    if (!matchId.isString() || !timeLeft.isDouble() || !returns.isDouble()) {
        *isValid = false;
        return std::nullopt;
    }
    return MatchInProgressEntity{matchId.toString(), static_cast<float>(timeLeft.toDouble()),
                                 returns.toInt()};
}

}  // namespace Zelbar::Common
