#pragma once

#include <string>
#include <vector>

#include "Common/JsonInput.h"

namespace Zelbar::Tests {

// The JSON inputs that once crashed a reader, stalled the server or were misread, for every
// reader of outside JSON (the core's, the CLI's, the backend's) to be run against. Large ones
// are generated rather than kept as files.
struct JsonFault {
    const char* name;
    std::string value;    // put where a member's value goes
    std::string trailer;  // appended after the whole text
    Common::JsonInputError::Kind kind;

    // The document with "@" replaced by the value, then the trailer.
    std::string In(std::string document) const {
        document.replace(document.find('@'), 1, value);
        return document + trailer;
    }
};

// An object of distinct short names (base 62), about 8 bytes a member.
inline std::string ManyMembers(int count) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += i ? ",\"" : "\"";
        for (int rest = i; rest > 0 || text.back() == '"'; rest /= 62) {
            text += digits[rest % 62];
        }
        text += "\":0";
    }
    return text + "}";
}

inline std::vector<JsonFault> JsonFaults() {
    using Kind = Common::JsonInputError::Kind;
    const auto members = ManyMembers(115000);  // 920 KB, under the 1 MiB frame bound
    return {
        {"a number beyond a double", "1e400", "", Kind::NumberOutOfRange},
        {"a 100 000-digit integer", std::string(100000, '9'), "", Kind::NumberOutOfRange},
        {"a huge exponent", "1e999999999999", "", Kind::NumberOutOfRange},
        {"70 000 nested lists", std::string(70000, '[') + std::string(70000, ']'), "",
         Kind::TooDeep},
        {"a NUL and junk after the text", "1", std::string("\0{junk", 6), Kind::Syntax},
        {"115 000 distinct members", members, "", Kind::TooManyMembers},
    };
}

}  // namespace Zelbar::Tests
