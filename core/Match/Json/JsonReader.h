#pragma once

#include <optional>
#include <string>

#include "Common/Json.h"
#include "Common/NullableString.h"

namespace Zelbar::Match::Json {

// Typed access to the members of one JSON object, with the member's path in every error.
// A missing member leaves the target at its default.
class JsonReader {
public:
    JsonReader(const Zelbar::Common::Json& object, std::string path);

    void Read(const char* key, int& target) const;
    void Read(const char* key, float& target) const;
    void Read(const char* key, bool& target) const;
    // A null text reads as empty for identifiers that are never null in practice.
    void Read(const char* key, std::string& target) const;
    void Read(const char* key, std::optional<std::string>& target) const;
    void Read(const char* key, Zelbar::Common::NullableString& target) const;
    void ReadOpaque(const char* key, Zelbar::Common::Json& target) const;

    const Zelbar::Common::Json* Member(const char* key) const;
    std::string PathOf(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& key, const char* expected) const;

private:
    const Zelbar::Common::Json& object_;
    std::string path_;
};

// A nullable text as its stored value: null or the text.
Zelbar::Common::Json NullableToJson(const Zelbar::Common::NullableString& text);

// A float as the number whose shortest text is the float's own ("0.1", not 0.100000001...).
Zelbar::Common::Json FloatToJson(float value);

}  // namespace Zelbar::Match::Json
