/*
 * Pins down which frames the parser accepts and which error code it gives for the others, first
 * with hand-written frames and then with thousands of randomly damaged ones. CodeOf turns a parse
 * into a string, so acceptance and refusal are compared in the same way; an exception other than
 * RequestError escapes it and fails the test.
 */
#include "Protocol/RequestParser.h"

#include <gtest/gtest.h>

#include <random>

#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {
namespace {

std::string CodeOf(std::string_view text, int maxDepth = 20) {
    try {
        RequestParser::Parse(text, maxDepth);
        return "ok";
    } catch (const RequestError& e) {
        return e.Code();
    }
}

TEST(RequestParserTest, ReadsTheEnvelope) {
    const auto request = RequestParser::Parse(R"({"id":"a1","op":"get","body":{"x":1}})", 20);
    EXPECT_EQ(request.id, "a1");
    EXPECT_EQ(request.op, "get");
    EXPECT_EQ(request.body["x"], 1);
    // A number serves as id as well as a string does, and a frame without a body yields an empty
    // one, not an error.
    EXPECT_TRUE(RequestParser::Parse(R"({"id":1,"op":"ping"})", 20).body.empty());
}

TEST(RequestParserTest, DepthIsCountedOutsideStringsOnly) {
    const std::string quoted = R"({"id":1,"op":"set","body":{"data":{"s":"[[[[[[[[[[[[{{{{"}}})";
    // The envelope, body and data are three nested objects, yet a limit of 2 accepts them, so the
    // limit does not count from the frame's outermost brace.
    EXPECT_EQ(CodeOf(quoted, 2), "ok");
    EXPECT_EQ(CodeOf(R"({"id":1,"op":"x","body":{"a":[[[[1]]]]}})", 2), "too-deep");
    // None of these brackets is closed, yet the answer is the depth error and not one about
    // syntax.
    EXPECT_EQ(CodeOf(std::string(100000, '['), 20), "too-deep");
}

// The same property the fuzz target checks, on a fixed sample of mutated frames.
TEST(RequestParserTest, MutatedFramesParseOrAreRefusedCleanly) {
    const std::string seed =
        R"({"id":7,"op":"update","body":{"collection":"users","docId":"u","updates":{"a.b":[1,{"c":"\u00e9"}]}}})";
    // The standard fixes the sequence this engine gives for a seed, and the plain remainders below
    // add nothing that depends on the library, so a failing frame comes back on the next run.
    std::mt19937 random(42);
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const auto at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    text.erase(at, 1 + random() % 8);
                    break;
                default:
                    // Eight characters that carry JSON's structure or escapes; the remainder gives
                    // 0 to 7 and so never picks the terminator.
                    text.insert(at, 1, "{}[]\",:\\"[random() % 8]);
            }
            // The next edit takes a remainder by the text's size, which must not be zero.
            if (text.empty()) {
                text = "{";
            }
        }
        // Parse may refuse with RequestError, but IdOf stands outside the inner try and has to
        // return for each damaged frame.
        EXPECT_NO_THROW({
            try {
                RequestParser::Parse(text, 20);
            } catch (const RequestError&) {
            }
            RequestParser::IdOf(text);
        }) << text;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Protocol
