#pragma once

#include <QString>

namespace Zelbar::Common::Util {

// The stored texts of the enumerations written into preferences and records. Each enumeration
// declares `QString Describe(E)` beside itself; this is the one way callers reach it.
class EnumExtensions {
public:
    template <typename E>
    static QString GetDescription(E value) {
        return Describe(value);
    }
};

}  // namespace Zelbar::Common::Util
