#pragma once

#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// Equality of document values as the game's clients see them: numbers by value (1 equals 1.0,
// and two texts of the same 32-bit float are equal unless one is a whole number), object
// members in any order, and a missing member equal to a null one. Lists keep their order.
class JsonEquivalence {
public:
    static bool Equivalent(const Store::Json& a, const Store::Json& b);
    // The member of an object, or null when it is missing or the value is no object.
    static const Store::Json& MemberOf(const Store::Json& object, const std::string& key);
    // The keys of an object in their order; empty for anything else.
    static std::vector<std::string> KeysOf(const Store::Json& object);

private:
    static bool NumbersEquivalent(const Store::Json& a, const Store::Json& b);
    static bool ObjectsEquivalent(const Store::Json& a, const Store::Json& b);
};

}  // namespace Zelbar::Backend::Game::Rules
