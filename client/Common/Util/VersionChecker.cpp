/*
 * Splits dotted versions into numbers and compares them part by part, so 1.10 is newer than 1.9.
 */
#include "Common/Util/VersionChecker.h"

#include <stdexcept>

namespace Zelbar::Common::Util {

std::optional<QList<quint64>> VersionChecker::Parse(const QString& version) {
    const auto parts = version.trimmed().split(u'.');
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    QList<quint64> numbers;
    for (const auto& part : parts) {
        bool ok = false;
        const auto number = part.toULongLong(&ok);
        // toULongLong accepts a leading plus sign, so that form has to be turned down separately.
        if (!ok || part.isEmpty() || part.front() == u'+') {
            return std::nullopt;
        }
        numbers.append(number);
    }
    // Two parts are padded to three, which makes 1.2 and 1.2.0 compare as equal.
    if (numbers.size() == 2) {
        numbers.append(0);
    }
    return numbers;
}

bool VersionChecker::IsOldVersion(const QString& myVersionString,
                                  const QString& targetVersionString) {
    const auto mine = Parse(myVersionString);
    const auto target = Parse(targetVersionString);
    if (!mine || !target) {
        throw std::invalid_argument("not a comparable version: " +
                                    (mine ? targetVersionString : myVersionString).toStdString());
    }
    const auto shared = std::min(mine->size(), target->size());
    for (qsizetype i = 0; i < shared; ++i) {
        if ((*mine)[i] != (*target)[i]) {
            return (*mine)[i] < (*target)[i];
        }
    }
    return mine->size() < target->size();
}

}  // namespace Zelbar::Common::Util
