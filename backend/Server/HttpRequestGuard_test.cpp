/*
 * Runs each row of a table through a fresh HttpRequestGuard and compares two results: the verdict
 * of the last Feed call and the number of requests completed. The rows cover whole, split and
 * back-to-back requests, announced bodies, headers over the bound, and bytes that follow an
 * upgrade request.
 */
#include "Server/HttpRequestGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zelbar::Backend::Server {
namespace {

using Verdict = HttpRequestGuard::Verdict;

struct GuardCase {
    const char* name;
    std::vector<std::string> parts;  // fed one after another
    Verdict verdict;
    std::size_t completed;
};

TEST(HttpRequestGuardTest, BoundsHeadersRefusesBodiesAndStopsAtAnUpgrade) {
    const std::string get = "GET /files/a HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::vector<GuardCase> cases = {
        {"one request", {get}, Verdict::Pass, 1},
        {"one request a byte at a time",
         [&] {
             // Splits the request so that each line end and the closing blank line arrive across
             // separate Feed calls; the guard has to keep its place between them.
             std::vector<std::string> bytes;
             for (const char c : get) {
                 bytes.emplace_back(1, c);
             }
             return bytes;
         }(),
         Verdict::Pass, 1},
        {"requests back to back, blank lines between",
         {get + "\r\n" + get + get},
         Verdict::Pass,
         3},
        {"bare line feeds", {"GET / HTTP/1.1\nHost: x\n\n"}, Verdict::Pass, 1},
        {"headers cut short", {"GET / HTTP/1.1\r\nHost: x\r\n"}, Verdict::Pass, 0},
        {"an empty body announced",
         {"GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n"},
         Verdict::Pass,
         1},
        {"a body announced",
         {"GET / HTTP/1.1\r\ncontent-LENGTH: 2000000000\r\n\r\n"},
         Verdict::BodyRefused,
         1},
        {"a chunked body",
         {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"},
         Verdict::BodyRefused,
         1},
        {"a header line that never ends",
         {"GET / HTTP/1.1\r\nX-Long: " + std::string(200, 'a')},
         Verdict::HeadersTooLarge,
         0},
        {"a second request too large",
         {get, "GET / HTTP/1.1\r\n" + std::string(200, 'a')},
         Verdict::HeadersTooLarge,
         1},
        {"frames after an upgrade",
         {"GET / HTTP/1.1\r\nUpgrade: websocket\r\n\r\n" + std::string(500, 'f')},
         Verdict::Pass,
         1},
    };
    for (const auto& c : cases) {
        // A bound of 128 bytes lets the 34-byte request in get through, while the 200 letters
        // without a line end exceed it. The 500 bytes after the upgrade exceed it too, yet must
        // pass, since they are no longer headers.
        HttpRequestGuard guard(128);
        auto verdict = Verdict::Pass;
        for (const auto& part : c.parts) {
            verdict = guard.Feed(part.data(), part.size());
        }
        EXPECT_EQ(verdict, c.verdict) << c.name;
        EXPECT_EQ(guard.CompletedRequests(), c.completed) << c.name;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Server
