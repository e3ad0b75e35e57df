#pragma once

#include <random>
#include <string>

namespace Zelbar::Common {

// Random (version 4) GUIDs written as 32 lower-case hexadecimal digits without hyphens, the form
// of match and device ids.
class Guid {
public:
    static std::string NewGuid();
    static std::string NewGuid(std::mt19937_64& random);
    static bool IsGuidText(std::string_view text);
};

}  // namespace Zelbar::Common
