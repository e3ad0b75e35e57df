#include <QElapsedTimer>
#include <cstdio>
#include <set>
#include <vector>

#include "BackendTest.h"
#include "ProcessStatus.h"

namespace Zelbar::Backend::Tests {
namespace {

// The most resident memory the server has had so far, in MB (VmHWM of /proc/PID/status).
double PeakMegabytes(const BackendProcess& process) {
    return StatusMegabytes(process.Pid(), "VmHWM");
}

// A player's own devices are the one collection a client both writes and lists, so they stand
// in for any long list. The server keeps its default limits (200 documents a page, 100
// requests a second with bursts of 200).
class QueryBoundsTest : public BackendTest {
protected:
    void SetUp() override {
        owner = Connect(false);
        session = owner->SignIn();
        userId = session["userId"];
    }

    // The same player on a connection of its own, so it starts with a full rate allowance.
    std::unique_ptr<ProtocolClient> SameAccount() {
        auto client = Connect(false);
        EXPECT_EQ(ErrorCode(client->Request("signInWithRefreshToken",
                                            {{"refreshToken", session["refreshToken"]}})),
                  "ok");
        return client;
    }

    // Written at the pace the rate limit allows.
    void StoreDevices(int count, std::size_t padding) {
        for (int i = 0; i < count; ++i) {
            const auto write =
                With(Key("devices", "d" + std::to_string(1000 + i)), "data",
                     {{"playerId", userId}, {"n", i}, {"pad", std::string(padding, 'p')}});
            auto code = ErrorCode(owner->Request("set", write));
            for (int retry = 0; code == "rate-limited" && retry < 50; ++retry) {
                owner->Idle(50);
                code = ErrorCode(owner->Request("set", write));
            }
            ASSERT_EQ(code, "ok");
        }
    }

    Store::Json DevicesQuery(Store::Json extra = Store::Json::object()) const {
        Store::Json body{{"collection", "devices"},
                         {"where", {{{"field", "playerId"}, {"value", userId}}}}};
        for (const auto& [key, value] : extra.items()) {
            body[key] = value;
        }
        return body;
    }

    std::unique_ptr<ProtocolClient> owner;
    Store::Json session;
    std::string userId;
};

TEST_F(QueryBoundsTest, AnswersComeInPagesThatACursorWalksOnceEach) {
    StoreDevices(210, 0);
    auto reader = SameAccount();
    const auto first = reader->Request("query", DevicesQuery());
    ASSERT_EQ(ErrorCode(first), "ok");
    EXPECT_EQ(first["result"]["documents"].size(), 200U) << "the default page";
    ASSERT_TRUE(first["result"].contains("next"));
    const auto rest =
        reader->Request("query", DevicesQuery({{"startAfter", first["result"]["next"]}}));
    EXPECT_EQ(rest["result"]["documents"].size(), 10U);
    EXPECT_FALSE(rest["result"].contains("next")) << "the last page names no next one";

    const struct {
        const char* name;
        Store::Json extra;
        int firstN;
    } walks[] = {
        {"document-id order", {{"limit", 64}}, 0},
        {"descending n",
         {{"limit", 50}, {"orderBy", {{"field", "n"}, {"direction", "desc"}}}},
         209},
    };
    for (const auto& walk : walks) {
        // Each page reads the whole list, so each walk gets a rate allowance of its own.
        reader = SameAccount();
        std::vector<int> seen;
        Store::Json extra = walk.extra;
        for (int page = 0; page < 10; ++page) {
            const auto reply = reader->Request("query", DevicesQuery(extra));
            ASSERT_EQ(ErrorCode(reply), "ok") << walk.name;
            for (const auto& document : reply["result"]["documents"]) {
                seen.push_back(document["data"]["n"]);
            }
            if (!reply["result"].contains("next")) {
                break;
            }
            extra["startAfter"] = reply["result"]["next"];
        }
        ASSERT_EQ(seen.size(), 210U) << walk.name;
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 210U) << walk.name;
        EXPECT_EQ(seen.front(), walk.firstN) << walk.name;
    }
}

TEST_F(QueryBoundsTest, ALimitOrCursorOutOfBoundsIsABadRequest) {
    StoreDevices(3, 0);
    const auto ordered =
        owner->Request("query", DevicesQuery({{"limit", 1}, {"orderBy", {{"field", "n"}}}}));
    ASSERT_TRUE(ordered["result"].contains("next"));
    const struct {
        const char* name;
        Store::Json extra;
    } cases[] = {
        {"limit 0", {{"limit", 0}}},
        {"limit over the maximum", {{"limit", 1001}}},
        {"a fractional limit", {{"limit", 2.5}}},
        {"a text limit", {{"limit", "5"}}},
        {"a cursor that is no cursor", {{"startAfter", "!!"}}},
        {"a cursor that is not a text", {{"startAfter", 5}}},
        {"an ordered query's cursor on an unordered one",
         {{"startAfter", ordered["result"]["next"]}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCode(owner->Request("query", DevicesQuery(c.extra))), "bad-request")
            << c.name;
    }
    EXPECT_EQ(
        owner->Request("query", DevicesQuery({{"limit", 1000}}))["result"]["documents"].size(), 3U);
}

TEST_F(QueryBoundsTest, AQueryFloodIsRefusedByItsCostAndAnHonestReadIsAnsweredMeanwhile) {
    // 150 documents of 16 kB: one answer is 2.4 MB, each query reads all 150.
    StoreDevices(150, 16'000);
    auto honest = Connect(false);
    const auto honestKey = Key("users", honest->SignIn()["userId"]);
    ASSERT_EQ(ErrorCode(honest->Request("set", With(honestKey, "data", {{"n", 1}}))), "ok");

    auto flooder = SameAccount();
    const auto peakBefore = PeakMegabytes(*server);
    std::vector<int> flood;
    flood.reserve(120);
    for (int i = 0; i < 120; ++i) {
        flood.push_back(flooder->Post("query", DevicesQuery()));
    }
    // The flood is being worked off once its first answer is here.
    const auto firstAnswer = ErrorCode(flooder->AwaitReply(flood.front()));
    QElapsedTimer wait;
    wait.start();
    const auto read = honest->Request("get", honestKey);
    const auto waited = wait.elapsed();
    std::printf("the honest read waited %lld ms under the query flood\n",
                static_cast<long long>(waited));
    EXPECT_EQ(read["result"]["data"], (Store::Json{{"n", 1}}));
    EXPECT_LT(waited, 5000) << "the honest read waited " << waited << " ms";

    int answered = firstAnswer == "ok" ? 1 : 0;
    int refused = firstAnswer == "rate-limited" ? 1 : 0;
    for (std::size_t i = 1; i < flood.size(); ++i) {
        const auto code = ErrorCode(flooder->AwaitReply(flood[i]));
        answered += code == "ok" ? 1 : 0;
        refused += code == "rate-limited" ? 1 : 0;
    }
    // Each answer costs some 50 requests' worth (150 documents read, 2.4 MB sent); a burst
    // pays for a few.
    EXPECT_LE(answered, 6);
    EXPECT_EQ(answered + refused, 120);
    // A reading flooder takes its answers as they come, so this stays small either way; it
    // bounds what the refused queries may leave behind.
    const auto peakGrowth = PeakMegabytes(*server) - peakBefore;
    std::printf("the server's peak memory grew %.0f MB under the query flood\n", peakGrowth);
    EXPECT_LT(peakGrowth, 100) << "MB";
    EXPECT_EQ(honest->Request("get", honestKey)["result"]["data"], (Store::Json{{"n", 1}}));
}

TEST_F(QueryBoundsTest, CollectionsNobodyMayListAreRefusedWhateverTheFilter) {
    const struct {
        const char* name;
        Store::Json body;
    } cases[] = {
        {"every match", {{"collection", "matches"}}},
        {"the open rooms",
         {{"collection", "matches"},
          {"where",
           {{{"field", "type"}, {"value", "room"}}, {{"field", "isEnded"}, {"value", false}}}}}},
        {"a room id that is no text",
         {{"collection", "matches"}, {"where", {{{"field", "roomId"}, {"value", 12345}}}}}},
        {"the liveness documents", {{"collection", "connectionChecks"}}},
        {"another player's devices",
         {{"collection", "devices"}, {"where", {{{"field", "playerId"}, {"value", "someone"}}}}}},
        {"the crash reports", {{"collection", "crashReports"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCode(owner->Request("query", c.body)), "permission-denied") << c.name;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
