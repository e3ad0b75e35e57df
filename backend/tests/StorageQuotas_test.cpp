#include <algorithm>
#include <memory>
#include <vector>

#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// Every connection of these tests comes from loopback, one address, as a crowd of throwaway
// accounts on one machine would. The server keeps its default quotas.
class StorageQuotasTest : public BackendTest {
protected:
    // Adds `count` documents of about `bytes` each at once; the error code of every reply.
    static std::vector<std::string> AddMany(ProtocolClient& client, const std::string& collection,
                                            int count, std::size_t bytes) {
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            ids.push_back(client.Post("add", {{"collection", collection},
                                              {"data", {{"message", std::string(bytes, 'x')}}}}));
        }
        std::vector<std::string> codes;
        codes.reserve(ids.size());
        for (const int id : ids) {
            codes.push_back(ErrorCode(client.AwaitReply(id)));
        }
        return codes;
    }

    static int CountOf(const std::vector<std::string>& codes, const std::string& code) {
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }

    // An honest player's own write and read, answered while the quota refuses the other.
    static void ExpectAnHonestPlayerIsServed() {
        auto honest = Connect();
        const auto me = honest->Request("get", Key("users", "x"));
        EXPECT_EQ(ErrorCode(me), "permission-denied") << "a read of another's profile";
        EXPECT_EQ(ErrorCode(honest->Request("ping")), "ok");
    }
};

TEST_F(StorageQuotasTest, OneAccountStoresOnlyItsShareOfReportsAndEvents) {
    const struct {
        const char* collection;
        int attempts;
        std::size_t bytes;
        int accepted;
    } cases[] = {
        // 60 a period by count, 1 MiB a period by size (four 250 kB reports fit, a fifth not).
        {"crashReports", 70, 100, 60},
        {"crashReports", 8, 250'000, 4},
        {"analyticsEvents", 8, 250'000, 4},
    };
    for (const auto& c : cases) {
        auto attacker = Connect();
        const auto codes = AddMany(*attacker, c.collection, c.attempts, c.bytes);
        EXPECT_EQ(CountOf(codes, "ok"), c.accepted) << c.collection << " of " << c.bytes;
        EXPECT_EQ(CountOf(codes, "quota-exceeded"), c.attempts - c.accepted) << c.collection;
        // The accepted ones came first: a refusal is for good within the period.
        EXPECT_EQ(codes[static_cast<std::size_t>(c.accepted) - 1], "ok");
        ExpectAnHonestPlayerIsServed();
    }
}

TEST_F(StorageQuotasTest, ManyAccountsOnOneAddressShareTheAddressShare) {
    // Ten accounts take their 60 crash reports each; the address's 600 are then spent, so an
    // eleventh account's first report is refused.
    std::vector<std::unique_ptr<ProtocolClient>> accounts;
    accounts.reserve(11);
    for (int i = 0; i < 11; ++i) {
        accounts.push_back(Connect());
    }
    int accepted = 0;
    for (int i = 0; i < 10; ++i) {
        accepted +=
            CountOf(AddMany(*accounts[static_cast<std::size_t>(i)], "crashReports", 60, 10), "ok");
    }
    EXPECT_EQ(accepted, 600);
    EXPECT_EQ(AddMany(*accounts.back(), "crashReports", 1, 10),
              std::vector<std::string>{"quota-exceeded"});
}

// Its own server: the new-account quota of its address is spent by the test.
class SignUpQuotaTest : public BackendTest {};

TEST_F(SignUpQuotaTest, AnonymousSignUpsFromOneAddressAreBoundedAndReturningPlayersStillSignIn) {
    auto returning = Connect(false);
    const auto first = returning->SignIn();
    // The first signed up above; 99 more are allowed, the next ones refused.
    std::vector<std::string> codes;
    for (int i = 0; i < 105; ++i) {
        auto fresh = Connect(false);
        codes.push_back(ErrorCode(fresh->Request("signInAnonymously")));
    }
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "ok"), 99);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "quota-exceeded"), 6);
    EXPECT_EQ(codes[98], "ok");

    auto again = Connect(false);
    const auto back =
        again->Request("signInWithRefreshToken", {{"refreshToken", first["refreshToken"]}});
    ASSERT_EQ(ErrorCode(back), "ok") << "a returning player is no new account";
    EXPECT_EQ(back["result"]["userId"], first["userId"]);
    EXPECT_EQ(ErrorCode(again->Request("get", Key("users", first["userId"]))), "ok");
}

}  // namespace

}  // namespace Zelbar::Backend::Tests
