/*
 * Checks JsonInput from three sides: which texts it refuses and with what kind of error, where the
 * limits fall, and how accepted text comes back. The refusal cases run under the default limits,
 * while the limit test passes small ones whose counts can be followed by hand. Accepted values are
 * compared through dump(), which shows member order and string bytes as well as the values.
 */
#include "Common/JsonInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace Zelbar::Common {
namespace {

using Kind = JsonInputError::Kind;

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// Builds one object whose names are the numbers from 0 up, so no name repeats: a count of 2 gives
// {"0":0,"1":0}.
std::string ManyMembers(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    }
    return text + "}";
}

// The faults found in outside input, each as the text that showed it.
TEST(JsonInputTest, RefusesWhatWouldCrashOrBeMisreadWithAOneLineError) {
    // The texts are functions, so each large one is built only when its case runs. Those holding a
    // NUL pass an explicit length, since a plain literal would end at that byte.
    const struct {
        const char* name;
        std::function<std::string()> text;
        Kind kind;
    } cases[] = {
        {"double overflow", [] { return std::string(R"({"a":1e400})"); }, Kind::NumberOutOfRange},
        {"negative overflow", [] { return std::string("[-1e400]"); }, Kind::NumberOutOfRange},
        {"100 000-digit integer", [] { return "[" + std::string(100000, '7') + "]"; },
         Kind::NumberOutOfRange},
        {"huge exponent", [] { return std::string("[1e999999999999]"); }, Kind::NumberOutOfRange},
        {"70 000 nested arrays", [] { return std::string(70000, '[') + std::string(70000, ']'); },
         Kind::TooDeep},
        {"70 000 nested objects",
         [] { return Repeat(R"({"a":)", 70000) + "1" + std::string(70000, '}'); }, Kind::TooDeep},
        {"NUL after a value", [] { return std::string("{\"id\":1}\0junk", 13); }, Kind::Syntax},
        {"NUL alone after a value", [] { return std::string("[1]\0", 4); }, Kind::Syntax},
        {"text after a value", [] { return std::string("[1] [2]"); }, Kind::Syntax},
        {"empty", [] { return std::string(); }, Kind::Syntax},
        {"unclosed", [] { return std::string(R"({"a":)"); }, Kind::Syntax},
        {"too many members", [] { return ManyMembers(100001); }, Kind::TooManyMembers},
        {"too many elements", [] { return "[" + Repeat("0,", 100000) + "0]"; },
         Kind::TooManyMembers},
    };
    // The last two cases each hold 100,001 entries, one more than the default maxMembers; the
    // array gets there with 100,000 repeats and a final 0.
    for (const auto& c : cases) {
        const auto text = c.text();
        std::optional<Kind> kind;
        std::string message;
        try {
            JsonInput::Parse(text);
        } catch (const JsonInputError& error) {
            kind = error.kind();
            message = error.what();
        }
        // Stops here when nothing was thrown, because the next line dereferences the optional.
        ASSERT_TRUE(kind.has_value()) << c.name;
        EXPECT_EQ(*kind, c.kind) << c.name;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
        // The bound also shows that a message does not quote its input, such as the 100,000-digit
        // integer.
        EXPECT_LT(message.size(), 200u) << c.name << ": " << message;
    }
}

TEST(JsonInputTest, LimitsAreTheCallersAndInclusive) {
    // At most 3 open containers and 4 members.
    const JsonLimits limits{3, 4};
    // Reaches both limits exactly: three levels, and four members made up of the two inner arrays
    // and the two numbers.
    EXPECT_NO_THROW(JsonInput::Parse("[[[1,2]]]", limits));
    EXPECT_THROW(JsonInput::Parse("[[[[1]]]]", limits), JsonInputError);
    EXPECT_NO_THROW(JsonInput::Parse(R"({"a":1,"b":2,"c":[3]})", limits));
    // The names a, b and c count as three and the two elements make five, one too many. The line
    // above stops at four.
    EXPECT_THROW(JsonInput::Parse(R"({"a":1,"b":2,"c":[3,4]})", limits), JsonInputError);
}

TEST(JsonInputTest, AcceptsValidTextAsWritten) {
    const struct {
        const char* text;
        const char* dump;
    } cases[] = {
        {"[1e308,-1e308]", "[1e+308,-1e+308]"},
        {"[1e-400]", "[0.0]"},  // underflow is a value, not an error
        {"[18446744073709551615,-9223372036854775808]",
         "[18446744073709551615,-9223372036854775808]"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},  // a repeated name keeps its place
        {"\"\\ufffe\\uffff\"", "\"\xEF\xBF\xBE\xEF\xBF\xBF\""},
        {"{\"a\xEF\xBF\xBE\":1,\"a\xEF\xBF\xBF\":2,\"a\xEF\xBF\xBD\":3}",
         "{\"a\xEF\xBF\xBE\":1,\"a\xEF\xBF\xBF\":2,\"a\xEF\xBF\xBD\":3}"},
        {" {\"z\":[true,false,null],\"y\":{}} ", R"({"z":[true,false,null],"y":{}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonInput::Parse(c.text).dump(), c.dump) << c.text;
    }
}

TEST(JsonInputTest, ManyDistinctMembersAreAllFoundInOrder) {
    // Exactly the default maxMembers, so this also pins the upper limit as allowed.
    const auto json = JsonInput::Parse(ManyMembers(100000));
    ASSERT_EQ(json.size(), 100000u);
    EXPECT_EQ(json.begin().key(), "0");
    EXPECT_EQ(std::prev(json.end()).key(), "99999");
    EXPECT_EQ(json.at("54321"), 0);
    EXPECT_FALSE(json.contains("100000"));
}

}  // namespace
}  // namespace Zelbar::Common
