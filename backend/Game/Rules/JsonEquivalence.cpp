/*
 * Compares JSON values in two strengths: Equivalent goes by value as clients see it, Identical by
 * the text that would be stored. Both walk objects and lists recursively and stop at the first
 * difference. The other functions look up members and keys without failing on values that are no
 * objects, and measure a value's size after its fractions are shortened.
 */
#include "Game/Rules/JsonEquivalence.h"

#include <cmath>

#include "Match/Json/JsonReader.h"

namespace Zelbar::Backend::Game::Rules {

namespace {
// One lasting null, so that MemberOf can return a reference even when there is no member to refer
// to.
const Store::Json& Null() {
    static const Store::Json null;
    return null;
}
}  // namespace

// The result points into the object and is valid only as long as that object is alive and
// unchanged. A missing member and a null one look alike here; SameMember tells them apart.
const Store::Json& JsonEquivalence::MemberOf(const Store::Json& object, const std::string& key) {
    if (!object.is_object()) {
        return Null();
    }
    const auto found = object.find(key);
    return found == object.end() ? Null() : *found;
}

std::vector<std::string> JsonEquivalence::KeysOf(const Store::Json& object) {
    std::vector<std::string> keys;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

bool JsonEquivalence::NumbersEquivalent(const Store::Json& a, const Store::Json& b) {
    // Integers are not compared as doubles, because above 2 to the power of 53 neighbours merge:
    // 9007199254740993 would equal 9007199254740992.
    if (a.is_number_integer() && b.is_number_integer()) {
        return a == b;
    }
    const double x = a.get<double>();
    const double y = b.get<double>();
    if (x == y) {
        return true;
    }
    // A whole number is exact: 2.00000001 rounds to the float 2 but reads as no integer, so
    // letting it pass would store a counter or position no client can decode.
    if (std::trunc(x) == x || std::trunc(y) == y) {
        return false;
    }
    // Clients keep times as 32-bit floats; one may write 59.3 and another 59.29999923706055.
    const float fx = static_cast<float>(x);
    return std::isfinite(fx) && fx == static_cast<float>(y);
}

void JsonEquivalence::ShortenNumbers(Store::Json& value) {
    if (value.is_structured()) {
        for (auto& member : value) {
            ShortenNumbers(member);
        }
        return;
    }
    if (!value.is_number_float()) {
        return;
    }
    const double x = value.get<double>();
    const float fx = static_cast<float>(x);
    // Whole numbers are compared exactly, so they keep their text.
    if (std::trunc(x) != x && std::isfinite(fx)) {
        value = Match::Json::FloatToJson(fx);
    }
}

std::size_t JsonEquivalence::ValueSize(const Store::Json& value) {
    // The shortening rewrites numbers in place, so it works on a copy. 59.29999923706055 would
    // count 17 characters, but as 59.3 it counts 4.
    Store::Json shortened = value;
    ShortenNumbers(shortened);
    return shortened.dump().size();
}

bool JsonEquivalence::ObjectsEquivalent(const Store::Json& a, const Store::Json& b) {
    // Keys are unique within an object, so equal sizes and each key of a found in b mean that b
    // has no extra member.
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [key, value] : a.items()) {
        const auto found = b.find(key);
        if (found == b.end() || !Equivalent(value, *found)) {
            return false;
        }
    }
    return true;
}

bool JsonEquivalence::SameMember(const Store::Json& a, const Store::Json& b,
                                 const std::string& key) {
    const bool inA = a.is_object() && a.contains(key);
    const bool inB = b.is_object() && b.contains(key);
    // The key is read only when both sides hold it, since indexing a const object needs an
    // existing key. {"x": null} against {} gives false, and two values that are no objects give
    // true.
    return inA == inB && (!inA || Equivalent(a[key], b[key]));
}

bool JsonEquivalence::Identical(const Store::Json& a, const Store::Json& b) {
    // This comes before the type test because the library has separate types for signed and
    // unsigned integers, so the same 1 could differ by type.
    if (a.is_number_integer() && b.is_number_integer()) {
        return a == b;  // signed or not, a whole number has one text
    }
    if (a.type() != b.type()) {
        return false;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            return false;
        }
        // Both iterators move in step, which the equal sizes allow, so a member at another
        // position makes the objects differ.
        auto other = b.begin();
        for (auto it = a.begin(); it != a.end(); ++it, ++other) {
            if (it.key() != other.key() || !Identical(it.value(), other.value())) {
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Identical(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_number_float()) {
        // 0.0 and -0.0 compare equal but are stored as different texts.
        return a == b && std::signbit(a.get<double>()) == std::signbit(b.get<double>());
    }
    return a == b;
}

bool JsonEquivalence::Equivalent(const Store::Json& a, const Store::Json& b) {
    if (a.is_number() && b.is_number()) {
        return NumbersEquivalent(a, b);
    }
    if (a.is_object() && b.is_object()) {
        return ObjectsEquivalent(a, b);
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Equivalent(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    // Reached by texts, booleans, nulls and values of different kinds, so the number 3 and the
    // text "3" are not equivalent.
    return a == b;
}

}  // namespace Zelbar::Backend::Game::Rules
