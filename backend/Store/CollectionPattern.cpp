#include "Store/CollectionPattern.h"

#include <string_view>

namespace Zelbar::Backend::Store {

// Every write and every change goes through here (rules, triggers), so it walks the two paths
// in place instead of splitting them into new strings.
bool CollectionPattern::Matches(const std::string& pattern, const std::string& collection) {
    std::string_view patternRest = pattern;
    std::string_view rest = collection;
    for (;;) {
        const auto patternEnd = patternRest.find('/');
        const auto end = rest.find('/');
        const auto part = patternRest.substr(0, patternEnd);
        if (part != "*" && part != rest.substr(0, end)) {
            return false;
        }
        if (patternEnd == std::string_view::npos || end == std::string_view::npos) {
            return patternEnd == end;
        }
        patternRest.remove_prefix(patternEnd + 1);
        rest.remove_prefix(end + 1);
    }
}

}  // namespace Zelbar::Backend::Store
