/*
 * Checks that triggers are queued instead of run inside OnChange, that patterns select the
 * handlers, and that a throwing handler does not keep later ones from running.
 */
#include "Functions/TriggerRegistry.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace Zelbar::Backend::Functions {
namespace {

TEST(TriggerRegistryTest, RunsMatchingTriggersLaterFromTheEventLoop) {
    TriggerRegistry triggers;
    std::vector<std::string> seen;
    triggers.Register("endedMatches", [&](const Store::DocumentChange& c) {
        // "+" marks a change that carries data, "-" one without.
        seen.push_back(c.key.id + (c.data ? "+" : "-"));
    });
    triggers.Register("matchTicketPools/*/matchTickets", [&](const Store::DocumentChange& c) {
        seen.push_back("ticket " + c.key.id);
    });
    triggers.Register("endedMatches", [](const Store::DocumentChange&) {
        throw std::runtime_error("a failing trigger does not stop the others");
    });

    triggers.OnChange({{"endedMatches", "m1"}, Store::Json::object(), 1});
    // No pattern matches "matches", so this change leaves no entry in seen.
    triggers.OnChange({{"matches", "m1"}, Store::Json::object(), 2});
    // The "*" in the second pattern stands for "p" here.
    triggers.OnChange({{"matchTicketPools/p/matchTickets", "t"}, std::nullopt, 3});
    triggers.OnChange({{"endedMatches", "m2"}, std::nullopt, 4});
    EXPECT_TRUE(seen.empty()) << "triggers never run inside the commit that caused them";
    // The queued zero-delay calls run here, in the order of the changes.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"m1+", "ticket t", "m2-"}));
}

}  // namespace
}  // namespace Zelbar::Backend::Functions
