#pragma once

#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// Reads of a stored document's members that never throw: a missing member, one of another
// type, or a document that is no object gives the fallback. One stray document must not fail a
// request or a job tick.
class DocumentMembers {
public:
    static std::string TextOf(const Store::Json& document, const char* key,
                              const std::string& fallback = {});
    // A 32-bit whole number; 3.0 reads as 3, as the match codec reads it.
    static int IntOf(const Store::Json& document, const char* key, int fallback = 0);
    static bool IsTrue(const Store::Json& document, const char* key);
    // A number above zero (a setting's figure or duration); anything else gives the fallback.
    static double PositiveNumberOf(const Store::Json& document, const char* key, double fallback);
};

}  // namespace Zelbar::Backend::Game::Common
