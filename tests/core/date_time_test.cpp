// The save's time texts: local texts read leniently, fuel texts without a year, day stamps.
#include "core/util/date_time.h"

#include <gtest/gtest.h>

using namespace game;

TEST(DateTime, LocalTextRoundTripsAndReadsOtherForms) {
    const double t = localSeconds(2026, 12, 26, 15, 4, 5);
    EXPECT_EQ(toLocalText(t), "12/26/2026 3:04:05 PM");
    EXPECT_EQ(parseLocalText(toLocalText(t)), t);
    EXPECT_EQ(parseLocalText(toLocalText(localSeconds(2027, 1, 1, 0, 0, 7))),
              localSeconds(2027, 1, 1, 0, 0, 7));
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"2026-12-26 15:04:05", t},
        {"2026-12-26T15:04:05.1234567+03:00", t},
        {"26.12.2026 15:04:05", t},
        {"12/26/2026 15:04:05", t},
        {" 12/26/2026 ", localSeconds(2026, 12, 26)},
        {"1/1/0001 12:00:00 AM", kMinDateTime},
        {"", kMinDateTime},
        {"yesterday", kMinDateTime},
        {"2/30/2026 1:00:00 PM", kMinDateTime},
        {"12/26/2026 13:00:00 PM", kMinDateTime},
        {"12/26/2026 3:04:05 PM trailing", kMinDateTime},
    };
    for (const Case& c : cases) EXPECT_EQ(parseLocalText(c.text), c.expected) << c.text;
    EXPECT_EQ(toLocalText(kMinDateTime), "1/1/0001 12:00:00 AM");
    EXPECT_TRUE(isNoTimer(toLocalText(kMinDateTime)));
    EXPECT_FALSE(isNoTimer(toLocalText(t)));
}

TEST(DateTime, FuelTextIsReadAsTheLatestSuchTimeAtMostADayAhead) {
    const double now = localSeconds(2027, 1, 1, 0, 10, 0);
    EXPECT_EQ(toFuelText(localSeconds(2026, 3, 4, 5, 6, 7)), "04.03 05:06:07");
    struct Case {
        const char* text;
        double now;
        double expected;
    };
    const Case cases[] = {
        // Stored late in one year, read early in the next: last year, not next December.
        {"31.12 23:50:00", now, localSeconds(2026, 12, 31, 23, 50, 0)},
        {"01.01 00:05:00", now, localSeconds(2027, 1, 1, 0, 5, 0)},
        // A little ahead (the clock was set back) stays in this year.
        {"01.01 12:00:00", now, localSeconds(2027, 1, 1, 12, 0, 0)},
        // More than a day ahead is last year's.
        {"03.01 00:00:00", now, localSeconds(2026, 1, 3, 0, 0, 0)},
        // 29 February falls in the latest leap year.
        {"29.02 08:00:00", now, localSeconds(2024, 2, 29, 8, 0, 0)},
        // Unreadable texts read as now.
        {"31.02 10:00:00", now, now},
        {"1.1 10:00:00", now, now},
        {"aa.bb cc:dd:ee", now, now},
        {"", now, now},
        {"12.13 10:00:00", now, now},
    };
    for (const Case& c : cases) EXPECT_EQ(parseFuelText(c.text, c.now), c.expected) << c.text;
}

TEST(DateTime, DayStampsAreExact) {
    EXPECT_EQ(toDayStamp(localSeconds(2026, 2, 3, 23, 59, 59)), "2026.02.03");
    EXPECT_EQ(parseDayStamp("2026.02.03"), localSeconds(2026, 2, 3));
    EXPECT_FALSE(parseDayStamp("2026-02-03"));
    EXPECT_FALSE(parseDayStamp("2026.02.30"));
}
