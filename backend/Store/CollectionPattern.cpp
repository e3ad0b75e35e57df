/*
 * Splits pattern and path at slashes and compares them segment by segment, after refusing unequal
 * counts.
 */
#include "Store/CollectionPattern.h"

#include <QStringList>

namespace Zelbar::Backend::Store {

bool CollectionPattern::Matches(const std::string& pattern, const std::string& collection) {
    const auto patternParts = QString::fromStdString(pattern).split(u'/');
    const auto parts = QString::fromStdString(collection).split(u'/');
    if (patternParts.size() != parts.size()) {
        return false;
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only a segment that is exactly "*" is a wildcard; "match*" would be compared literally.
        if (patternParts[i] != u"*" && patternParts[i] != parts[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace Zelbar::Backend::Store
