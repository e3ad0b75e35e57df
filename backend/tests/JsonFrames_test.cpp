#include <QString>

#include "BackendTest.h"
#include "JsonFaults.h"

namespace Zelbar::Backend::Tests {
namespace {

using Kind = Common::JsonInputError::Kind;

class JsonFramesTest : public BackendTest {
protected:
    void SetUp() override {
        client = Connect(false);
        userId = client->SignIn()["userId"];
        bystander = Connect(false);
    }

    static QString Frame(const std::string& text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    Store::Json Own() { return Key("users", userId); }

    std::unique_ptr<ProtocolClient> client;
    std::unique_ptr<ProtocolClient> bystander;
    std::string userId;
};

// Each fault is refused with its code, and the server goes on serving everyone.
TEST_F(JsonFramesTest, FaultyFramesAreRefusedWithTheirCode) {
    const std::map<Kind, std::string> codes = {{Kind::Syntax, "bad-json"},
                                               {Kind::NumberOutOfRange, "bad-json"},
                                               {Kind::TooDeep, "too-deep"},
                                               {Kind::TooManyMembers, "too-many-members"}};
    for (const auto& fault : Zelbar::Tests::JsonFaults()) {
        const auto frame = fault.In(R"({"id":1,"op":"ping","body":{"x":@}})");
        const auto reply = client->SendRaw(Frame(frame));
        EXPECT_EQ(ErrorCode(reply), codes.at(fault.kind)) << fault.name;
        EXPECT_EQ(reply["error"]["message"].template get<std::string>().find('\n'),
                  std::string::npos)
            << fault.name;
        EXPECT_EQ(ErrorCode(bystander->Request("ping")), "ok") << fault.name;
    }
    const auto justUnder =
        R"({"id":2,"op":"ping","body":{"x":)" + Zelbar::Tests::ManyMembers(9990) + "}}";
    EXPECT_EQ(ErrorCode(client->SendRaw(Frame(justUnder))), "ok");
}

// What follows a NUL byte is part of the frame: the write before it is not carried out.
TEST_F(JsonFramesTest, AWriteFollowedByANulAndJunkIsNotCarriedOut) {
    const auto set =
        Store::Json{{"id", 3}, {"op", "set"}, {"body", With(Own(), "data", {{"a", 1}})}};
    const auto frame = set.dump() + std::string("\0{\"junk\":", 9);
    EXPECT_EQ(ErrorCode(client->SendRaw(Frame(frame))), "bad-json");
    EXPECT_EQ(client->Request("get", Own())["result"]["exists"], false);
}

// U+FFFE and U+FFFF are valid in JSON and UTF-8; they come back exactly as written, in
// names and values, from a read, a listener's first snapshot and a change snapshot.
TEST_F(JsonFramesTest, NoncharactersAreStoredAndDeliveredAsWritten) {
    const Store::Json data = {{"k\xEF\xBF\xBE", "v\xEF\xBF\xBF"},
                              {"k\xEF\xBF\xBF", "w\xEF\xBF\xBE"},
                              {"k\xEF\xBF\xBD", 1}};
    ASSERT_EQ(ErrorCode(client->Request("set", With(Own(), "data", data))), "ok");
    EXPECT_EQ(client->Request("get", Own())["result"]["data"].dump(), data.dump());

    ASSERT_EQ(ErrorCode(client->Request("listen", Own())), "ok");
    const auto first = client->NextPush();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["data"].dump(), data.dump());

    auto changed = data;
    changed["n\xEF\xBF\xBF"] = "\xEF\xBF\xBE";
    ASSERT_EQ(ErrorCode(client->Request("set", With(Own(), "data", changed))), "ok");
    const auto next = client->NextPush();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ((*next)["data"].dump(), changed.dump());
    EXPECT_EQ(client->Request("get", Own())["result"]["data"].dump(), changed.dump());
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
