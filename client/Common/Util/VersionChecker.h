#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace Zelbar::Common::Util {

// Compares dotted versions of two to four non-negative whole numbers ("1.2" reads as "1.2.0").
class VersionChecker {
public:
    // Whether the installed version is lower than the target. Throws std::invalid_argument for
    // a version that is not of that form: such a version cannot be compared.
    static bool IsOldVersion(const QString& myVersionString, const QString& targetVersionString);
    static std::optional<QList<quint64>> Parse(const QString& version);
};

}  // namespace Zelbar::Common::Util
