#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// Equality of document values as the game's clients see them: numbers by value (1 equals 1.0,
// and two texts of the same 32-bit float are equal unless one is a whole number) and object
// members in any order. A missing member is not a null one: a write that adds members, null
// or not, changes the document. Lists keep their order.
class JsonEquivalence {
public:
    static bool Equivalent(const Store::Json& a, const Store::Json& b);
    // The same text when stored: same kinds, members in the same order, same values.
    static bool Identical(const Store::Json& a, const Store::Json& b);
    // Both objects lack `key`, or both hold equivalent values under it.
    static bool SameMember(const Store::Json& a, const Store::Json& b, const std::string& key);
    // The member of an object, or null when it is missing or the value is no object.
    static const Store::Json& MemberOf(const Store::Json& object, const std::string& key);
    // The length of the compact text of `value` with each number written in the shortest
    // form of its value as clients compare it (59.29999923706055 counts as 59.3), so that a
    // size is measured by values, not by how long a client's number texts are.
    static std::size_t ValueSize(const Store::Json& value);
    // The keys of an object in their order; empty for anything else.
    static std::vector<std::string> KeysOf(const Store::Json& object);

private:
    static bool NumbersEquivalent(const Store::Json& a, const Store::Json& b);
    static bool ObjectsEquivalent(const Store::Json& a, const Store::Json& b);
    static void ShortenNumbers(Store::Json& value);
};

}  // namespace Zelbar::Backend::Game::Rules
