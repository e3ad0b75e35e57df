/*
 * Runs a table of field updates, each giving a document, a path, a value and the expected text.
 */
#include "Store/FieldUpdate.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Store {
namespace {

TEST(FieldUpdateTest, WritesIntoNestedMapsCreatingOrReplacingWhatIsOnTheWay) {
    const struct {
        const char* before;
        std::vector<std::string> path;
        Json value;
        // Compared as serialised text, so the position of each member counts. Setting a member to
        // null must keep it, whereas the delete marker removes it, and deleting below an absent
        // parent must add nothing.
        const char* after;
    } cases[] = {
        {R"({"a":1})", {"b"}, 2, R"({"a":1,"b":2})"},
        {R"({"a":1,"b":2})", {"a"}, 3, R"({"a":3,"b":2})"},
        {R"({})", {"p", "q", "r"}, true, R"({"p":{"q":{"r":true}}})"},
        {R"({"p":5})", {"p", "q"}, 1, R"({"p":{"q":1}})"},
        {R"({"p":{"x":1,"y":2}})", {"p", "x"}, nullptr, R"({"p":{"x":null,"y":2}})"},
        {R"({"p":{"x":1,"y":2}})", {"p", "x"}, {{"$delete", true}}, R"({"p":{"y":2}})"},
        {R"({"p":1})", {"q", "r"}, {{"$delete", true}}, R"({"p":1})"},
    };
    // Each case parses a fresh document, so no case depends on the one before.
    for (const auto& c : cases) {
        Json document = Json::parse(c.before);
        FieldUpdate{c.path, c.value}.ApplyTo(document);
        EXPECT_EQ(document.dump(), c.after) << c.before;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Store
