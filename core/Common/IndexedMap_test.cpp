#include "Common/IndexedMap.h"

#include <gtest/gtest.h>

#include "Common/Json.h"

namespace Zelbar::Common {
namespace {

// The member names in order, leaving out the padding ("_0", "_1", ...).
std::string Keys(const Json& object) {
    std::string keys;
    for (const auto& [key, value] : object.items()) {
        if (key[0] != '_') {
            keys += key;
        }
    }
    return keys;
}

// The index must follow every change nlohmann's object operations make, both while an object
// is small enough to be scanned and once it is large enough to be indexed.
TEST(IndexedMapTest, LookupsFollowInsertsErasesAndCopies) {
    for (int padding : {0, 40}) {
        SCOPED_TRACE(padding);
        Json json = Json::object();
        for (int i = 0; i < padding; ++i) {
            json["_" + std::to_string(i)] = i;
        }
        for (const char* key : {"d", "a", "c", "b", "e"}) {
            json[key] = key;
        }
        EXPECT_EQ(Keys(json), "dacbe");
        EXPECT_EQ(json.erase("a"), 1u);
        EXPECT_EQ(json.erase("a"), 0u);
        json.erase(json.find("b"));
        EXPECT_EQ(Keys(json), "dce");
        for (const char* key : {"d", "c", "e"}) {
            EXPECT_EQ(json.at(key), key) << key;
        }
        EXPECT_FALSE(json.contains("b"));
        json["a"] = 1;  // re-added names go to the end
        EXPECT_EQ(Keys(json), "dcea");
        if (padding > 0) {
            EXPECT_EQ(json.at("_7"), 7);
            json.erase("_0");
            EXPECT_EQ(json.at("_39"), 39);
            EXPECT_EQ(json.at("d"), "d");
        }

        Json copy = json;
        copy["z"] = 2;
        copy.erase("d");
        EXPECT_EQ(Keys(copy), "ceaz");
        EXPECT_EQ(copy.at("c"), "c");
        EXPECT_EQ(Keys(json), "dcea");
        EXPECT_EQ(json.at("d"), "d");

        Json moved = std::move(copy);
        EXPECT_EQ(moved.at("z"), 2);
        moved.update(Json{{"c", 9}, {"n", 8}});
        EXPECT_EQ(Keys(moved), "ceazn");
        EXPECT_EQ(moved.at("c"), 9);
        EXPECT_EQ(moved.at("n"), 8);
        moved.clear();
        EXPECT_FALSE(moved.contains("c"));
        moved["c"] = 1;
        EXPECT_EQ(moved.at("c"), 1);
    }
}

TEST(IndexedMapTest, EqualityAndInitialiserListsKeepOrder) {
    const Json a = {{"x", 1}, {"y", 2}};
    const Json b = Json::parse(R"({"x":1,"y":2})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.dump(), R"({"x":1,"y":2})");
    EXPECT_NE(a, Json::parse(R"({"y":2,"x":1})"));
}

}  // namespace
}  // namespace Zelbar::Common
