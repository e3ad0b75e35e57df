/*
 * Checks the text that LocalDateTime writes, the stored forms it reads, and the shape of Guid
 * texts. Formatting is tested with fixed offsets, so the expected texts do not depend on the
 * machine's zone. Now has no fixed result, so its text is cut into date, fraction and offset, and
 * each part is matched against a pattern.
 */
#include "Common/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cctype>

#include "Common/Guid.h"

namespace Zelbar::Common {
namespace {

using namespace std::chrono;

TEST(LocalDateTimeTest, FormatsFractionDigitsAndOffset) {
    const auto base = sys_days{year{2026} / 12 / 22} + hours{21} + minutes{4} + seconds{12};
    // The offset shifts the clock fields as well as the suffix: 21:04 at -330 minutes reads 15:34
    // with "-05:30". A fraction of 123,456,700 ns is 1,234,567 ticks, which fills all seven
    // digits.
    const struct {
        nanoseconds fraction;
        minutes offset;
        const char* text;
    } cases[] = {
        {nanoseconds{0}, minutes{0}, "2026-12-22T21:04:12+00:00"},
        {nanoseconds{123'456'700}, minutes{0}, "2026-12-22T21:04:12.1234567+00:00"},
        {nanoseconds{500'000'000}, minutes{60}, "2026-12-22T22:04:12.5+01:00"},
        {nanoseconds{10'000'000}, minutes{-330}, "2026-12-22T15:34:12.01-05:30"},
        {nanoseconds{99}, minutes{0}, "2026-12-22T21:04:12+00:00"},  // below one tick
    };
    for (const auto& c : cases) {
        // The sum is in nanoseconds, and a system clock with coarser ticks would not accept it
        // without this explicit cast.
        EXPECT_EQ(LocalDateTime::Format(time_point_cast<system_clock::duration>(base + c.fraction),
                                        c.offset),
                  c.text);
    }
}

TEST(LocalDateTimeTest, NowIsAnIsoLocalDateTime) {
    // "dddd-dd-ddTdd:dd:dd", an optional fraction of 1 to 7 digits, then "+dd:dd" or "-dd:dd".
    const std::string now = LocalDateTime::Now();
    // A 'd' in the shape stands for any digit, and other characters must be equal. Sizes are
    // compared first, so std::equal cannot run past the end of the shape.
    const auto matches = [](const std::string& text, const std::string& shape) {
        return text.size() == shape.size() &&
               std::equal(text.begin(), text.end(), shape.begin(), [](char c, char s) {
                   return s == 'd' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == s;
               });
    };
    const std::string date = now.substr(0, 19);
    const std::string offset = now.substr(now.size() - 6);
    EXPECT_TRUE(matches(date, "dddd-dd-ddTdd:dd:dd")) << now;
    EXPECT_TRUE(matches(offset, "+dd:dd") || matches(offset, "-dd:dd")) << now;
    // The date takes the first 19 characters and the offset the last 6, so the fraction is what
    // lies between, and is empty when the ticks are zero.
    const std::string fraction = now.substr(19, now.size() - 25);
    if (!fraction.empty()) {
        // A dot and one to seven digits make 2 to 8 characters.
        EXPECT_TRUE(fraction.size() >= 2 && fraction.size() <= 8 && fraction[0] == '.') << now;
        EXPECT_TRUE(matches(fraction.substr(1), std::string(fraction.size() - 1, 'd'))) << now;
    }
}

TEST(LocalDateTimeTest, StoredValuesBecomeLocalTextsAndTextsStayAsTheyAre) {
    EXPECT_EQ(LocalDateTime::ToLocalText(nullptr), Json(nullptr));
    EXPECT_EQ(LocalDateTime::ToLocalText("2020-01-01T00:00:00+09:00"),
              Json("2020-01-01T00:00:00+09:00"));
    const auto fromMillis = LocalDateTime::FromStoredValue(Json(1'700'000'000'123));
    ASSERT_TRUE(fromMillis);
    EXPECT_EQ(duration_cast<milliseconds>(fromMillis->time_since_epoch()).count(),
              1'700'000'000'123);
    // 5,000,000 ns are 5 ms, added to the whole seconds.
    const auto fromObject = LocalDateTime::FromStoredValue(
        Json::parse(R"({"seconds": 1700000000, "nanoseconds": 5000000})"));
    ASSERT_TRUE(fromObject);
    EXPECT_EQ(duration_cast<milliseconds>(fromObject->time_since_epoch()).count(),
              1'700'000'000'005);
    EXPECT_FALSE(LocalDateTime::FromStoredValue(Json::parse(R"({"x": 1})")));
}

TEST(GuidTest, ThirtyTwoLowerCaseHexDigitsAndDistinct) {
    const auto a = Guid::NewGuid();
    const auto b = Guid::NewGuid();
    EXPECT_TRUE(Guid::IsGuidText(a)) << a;
    EXPECT_NE(a, b);
    // Without hyphens, the version digit starts the third group, after 8 + 4 digits.
    EXPECT_EQ(a[12], '4');  // version 4
    // Upper-case digits are refused even at the right length; the next check has lower-case digits
    // but only sixteen of them.
    EXPECT_FALSE(Guid::IsGuidText("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(Guid::IsGuidText("0123456789abcdef"));
}

}  // namespace
}  // namespace Zelbar::Common
