#include "Game/Common/DocumentMembers.h"

#include <cmath>
#include <limits>

namespace Zelbar::Backend::Game::Common {

namespace {
// The pointer leads into the document, so it is good only while the document lives unchanged.
const Store::Json* Find(const Store::Json& document, const char* key) {
    if (!document.is_object()) {
        return nullptr;
    }
    const auto found = document.find(key);
    return found == document.end() ? nullptr : &*found;
}
}  // namespace

std::string DocumentMembers::TextOf(const Store::Json& document, const char* key,
                                    const std::string& fallback) {
    const auto* value = Find(document, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
}

// 3.0 gives 3, while 3.5 and 2147483648 give the fallback. The range is tested before the cast,
// because casting a double that does not fit an int is undefined.
int DocumentMembers::IntOf(const Store::Json& document, const char* key, int fallback) {
    const auto* value = Find(document, key);
    if (value == nullptr || !value->is_number()) {
        return fallback;
    }
    const double number = value->get<double>();
    const bool whole = value->is_number_integer() || std::trunc(number) == number;
    return whole && number >= std::numeric_limits<int>::min() &&
                   number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : fallback;
}

double DocumentMembers::PositiveNumberOf(const Store::Json& document, const char* key,
                                         double fallback) {
    const auto* value = Find(document, key);
    return value != nullptr && value->is_number() && value->get<double>() > 0 ? value->get<double>()
                                                                              : fallback;
}

// Only a real boolean counts; the number 1 or the text "true" reads as false.
bool DocumentMembers::IsTrue(const Store::Json& document, const char* key) {
    const auto* value = Find(document, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

}  // namespace Zelbar::Backend::Game::Common
