/*
 * Checks how a server process is found, started, restarted and stopped through BackendLauncher.
 * One test feeds text to the static URL parser and needs no process; the others launch real
 * executables whose paths come from build macros. Where a test changes settings, it does so before
 * Start.
 */
#include "BackendLauncher.h"

#include <gtest/gtest.h>

#include "BackendTest.h"

namespace Zelbar::Testing {
namespace {

TEST(BackendLauncherTest, FindsTheListeningLineOnlyOnceItIsComplete) {
    // In the third case the text ends at ":401", which could be the front of ":40123", so no URL
    // may be reported yet. The second is cut off too, but only after the URL has ended.
    const struct {
        const char* output;
        const char* url;  // nullptr: not there (yet)
    } cases[] = {
        {"zelbar-backend listening on ws://127.0.0.1:40123/ (files at "
         "http://127.0.0.1:40123/files/)\n",
         "ws://127.0.0.1:40123/"},
        {"a warning first\nzelbar-backend listening on ws://127.0.0.1:8/ (files",
         "ws://127.0.0.1:8/"},
        {"zelbar-backend listening on ws://127.0.0.1:401", nullptr},
        {"", nullptr},
        {"cannot listen on 127.0.0.1:80\n", nullptr},
    };
    for (const auto& c : cases) {
        const auto url = BackendLauncher::ListeningUrl(c.output);
        if (c.url == nullptr) {
            EXPECT_FALSE(url.has_value()) << c.output;
        } else {
            // ASSERT leaves the test here, so the next line never dereferences an empty optional.
            ASSERT_TRUE(url.has_value()) << c.output;
            EXPECT_EQ(url->toString().toStdString(), c.url);
        }
    }
}

TEST(BackendLauncherTest, StartsStopsAndRestartsOnTheSamePort) {
    BackendLauncher launcher(QStringLiteral(ZELBAR_BACKEND_EXECUTABLE));
    ASSERT_TRUE(launcher.Start());
    const auto url = launcher.Url();
    EXPECT_EQ(url.host(), "127.0.0.1");
    EXPECT_GT(url.port(), 0);
    ASSERT_TRUE(launcher.Restart());
    // Comparing the whole URL shows that the port picked at the first start survives a restart.
    EXPECT_EQ(launcher.Url(), url);
    EXPECT_EQ(launcher.Stop(), 0);
    EXPECT_FALSE(launcher.IsRunning());
    EXPECT_EQ(launcher.Stop(), 0);  // nothing left to stop
}

TEST(BackendLauncherTest, AServerThatCannotStartIsReportedNotWaitedForever) {
    BackendLauncher launcher(QStringLiteral(ZELBAR_BACKEND_EXECUTABLE));
    launcher.SetSettings("{ not json");
    EXPECT_FALSE(launcher.Start());
}

// The test functions are built into the test server only.
TEST(BackendLauncherTest, TheShippedServerRefusesTestFunctions) {
    BackendLauncher shipped(QStringLiteral(ZELBAR_SHIPPED_BACKEND));
    shipped.SetSettings(R"({"testFunctions": true})");
    EXPECT_FALSE(shipped.Start());
    // Starting the same executable without the setting shows that the setting caused the refusal
    // above.
    BackendLauncher plain(QStringLiteral(ZELBAR_SHIPPED_BACKEND));
    EXPECT_TRUE(plain.Start());
}

}  // namespace
}  // namespace Zelbar::Testing
