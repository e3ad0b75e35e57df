/*
 * Reads members of one JSON object into C++ variables and turns nullable texts and floats back
 * into JSON. Each typed read looks its key up through Member, leaves the target alone when the key
 * is absent, checks the JSON type and, for numbers, the range, and only then assigns. A mismatch
 * goes to Fail, which throws with the full path, so a failed read never changes its target.
 */
#include "Match/Json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Common/Errors.h"

namespace Zelbar::Match::Json {

using Zelbar::Common::DecodeError;

// Keeps a reference to the object, so the object must outlive the reader. An empty path marks the
// top level, where members are named without a prefix.
JsonReader::JsonReader(const Zelbar::Common::Json& object, std::string path)
    : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) {
        throw DecodeError((path_.empty() ? std::string("The match") : path_) +
                          " must be a JSON object");
    }
}

// A null pointer means the member is absent; a stored JSON null gives a pointer to a null value.
// The nullable overloads depend on this difference.
const Zelbar::Common::Json* JsonReader::Member(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

std::string JsonReader::PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

void JsonReader::Fail(const std::string& key, const char* expected) const {
    throw DecodeError("Member \"" + PathOf(key) + "\" must be " + expected);
}

void JsonReader::Read(const char* key, int& target) const {
    const auto* value = Member(key);
    if (value == nullptr) {
        return;
    }
    if (value->is_number_integer()) {
        const auto wide = value->get<std::int64_t>();
        // Unsigned values need their own check: 18446744073709551615 becomes -1 as a signed 64-bit
        // number and would pass the range test below.
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            Fail(key, "a 32-bit integer");
        }
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max()) {
            Fail(key, "a 32-bit integer");
        }
        target = static_cast<int>(wide);
        return;
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // A float counts as an integer only if nothing is lost: 4.0 reads as 4, while 4.5 fails.
        if (std::trunc(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            target = static_cast<int>(number);
            return;
        }
    }
    Fail(key, "a 32-bit integer");
}

void JsonReader::Read(const char* key, float& target) const {
    const auto* value = Member(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_number()) {
        Fail(key, "a number");
    }
    const double number = value->get<double>();
    // A finite double can still exceed the float range, as 1e39 does, and must be caught before
    // the narrowing cast.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(key, "a number in the range of a 32-bit float");
    }
    target = static_cast<float>(number);
}

void JsonReader::Read(const char* key, bool& target) const {
    const auto* value = Member(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_boolean()) {
        Fail(key, "true or false");
    }
    target = value->get<bool>();
}

void JsonReader::Read(const char* key, std::string& target) const {
    const auto* value = Member(key);
    // A null is skipped like a missing member, so the target keeps what it held before.
    if (value == nullptr || value->is_null()) {
        return;
    }
    if (!value->is_string()) {
        Fail(key, "a text");
    }
    target = value->get<std::string>();
}

void JsonReader::Read(const char* key, std::optional<std::string>& target) const {
    const auto* value = Member(key);
    if (value == nullptr) {
        return;
    }
    if (value->is_null()) {
        target.reset();
        return;
    }
    if (!value->is_string()) {
        Fail(key, "a text or null");
    }
    target = value->get<std::string>();
}

void JsonReader::Read(const char* key, Zelbar::Common::NullableString& target) const {
    const auto* value = Member(key);
    if (value == nullptr) {
        return;
    }
    if (value->is_null()) {
        target = nullptr;
        return;
    }
    if (!value->is_string()) {
        Fail(key, "a text or null");
    }
    target = value->get<std::string>();
}

void JsonReader::ReadOpaque(const char* key, Zelbar::Common::Json& target) const {
    if (const auto* value = Member(key)) {
        target = *value;
    }
}

Zelbar::Common::Json NullableToJson(const Zelbar::Common::NullableString& text) {
    return text.IsNull() ? Zelbar::Common::Json(nullptr) : Zelbar::Common::Json(text.Text());
}

Zelbar::Common::Json FloatToJson(float value) {
    if (!std::isfinite(value)) {
        return nullptr;  // JSON has no text for these; never produced by the game itself
    }
    char buffer[32];
    // to_chars finds the fewest digits that still identify the float, and parsing them as a double
    // gives a number that prints with those same digits. It writes no terminator, which strtod
    // needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace Zelbar::Match::Json
