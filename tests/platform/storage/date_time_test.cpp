// Date-times of the save model: the calendar, the stored ISO form and patterned texts.
#include "platform/storage/date_time.h"
#include "platform/scene/engine.h"
#include "platform/storage/xml_record.h"

#include <gtest/gtest.h>

using namespace zx;

namespace {

/// A wall clock at a set moment, an hour ahead of UTC.
class SetClock : public Clock {
public:
    // The offset is in seconds: the default of 3600 gives the +01:00 in the stored texts.
    explicit SetClock(double now, int offset = 3600) : now_(now), offset_(offset) {}
    double now() const override { return now_; }
    int utcOffset() const override { return offset_; }

private:
    double now_;
    int offset_;
};

// A quarter of a second is exact in binary, so the stored fraction can be compared as .25 with no
// rounding digits after it.
constexpr double kSomeMoment = 1798506930.25;  // 2026-12-29 01:15:30.25 UTC

// The result is dereferenced unchecked, so callers must pass parts that form a real date.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::fromParts(y, mo, d, h, mi, s, 0, DateTime::Kind::Local);
}

struct Timers {
    static constexpr std::string_view typeName = "Timers";
    // The default is a date unlike the minimum, so the last test can tell a kept constructor value
    // from one that was reset.
    DateTime DailyTakeDate = DateTime::fromParts(2020, 5, 6, 7, 8, 9).value();
    DateTime TimeOfLastChekSpin;
    std::vector<DateTime> stamps;
    void fields(Fields& f) {
        f("DailyTakeDate", DailyTakeDate)("TimeOfLastChekSpin", TimeOfLastChekSpin)("stamps",
                                                                                    stamps);
    }
};

}  // namespace

TEST(DateTimeTest, CountsTheCalendarExactly) {
    EXPECT_EQ(DateTime().ticks(), 0);
    // Ticks are 100 ns long and start at 0001-01-01: 719,162 days of 864,000,000,000 ticks each
    // lead up to 1970.
    EXPECT_EQ(DateTime::fromParts(1970, 1, 1)->ticks(), 621'355'968'000'000'000);
    // The last part counts ticks within the second, so 9,999,999 is its highest value and gives
    // the very last moment.
    EXPECT_EQ(DateTime::fromParts(9999, 12, 31, 23, 59, 59, 9'999'999)->ticks(),
              DateTime::max().ticks());
    EXPECT_TRUE(DateTime::fromParts(2024, 2, 29));
    EXPECT_TRUE(DateTime::fromParts(2000, 2, 29));
    // 1900 has no 29 February because it divides by 100 but not by 400, while 2000 above has one.
    // The others step just past the range of day, month, year or hour.
    for (const auto& bad :
         {std::array{2023, 2, 29, 0}, std::array{1900, 2, 29, 0}, std::array{2026, 13, 1, 0},
          std::array{2026, 4, 31, 0}, std::array{0, 1, 1, 0}, std::array{2026, 1, 1, 24}})
        EXPECT_FALSE(DateTime::fromParts(bad[0], bad[1], bad[2], bad[3])) << bad[0] << bad[1];

    const DateTime t = DateTime::fromUnix(kSomeMoment);
    EXPECT_EQ(t.format("yyyy-MM-dd HH:mm:ss"), "2026-12-29 01:15:30");
    // 29 December plus three days crosses both the month and the year.
    EXPECT_EQ(t.addDays(3).format("yyyy.MM.dd"), "2027.01.01");
    EXPECT_DOUBLE_EQ(t.addSeconds(-90.5).secondsSince(t), -90.5);
    // Going below the first moment stops at the minimum and does not produce negative ticks.
    EXPECT_TRUE(DateTime().addSeconds(-5).isMin());
    EXPECT_EQ(t.date().format("HH:mm:ss"), "00:00:00");
}

TEST(DateTimeTest, WritesAndReadsTheStoredIsoForm) {
    Engine engine;
    // DateTime::now() takes no clock as an argument, so this one has to be set on the engine
    // before the first call. The engine takes ownership of it.
    engine.setClock(std::make_unique<SetClock>(kSomeMoment));
    const DateTime now = DateTime::now();
    EXPECT_EQ(now.format("HH:mm"), "02:15");
    // The ending follows the kind of the value: an offset for local time, Z for UTC, and nothing
    // for a value built without a kind.
    EXPECT_EQ(now.isoText(), "2026-12-29T02:15:30.25+01:00");
    EXPECT_EQ(DateTime::utcNow().isoText(), "2026-12-29T01:15:30.25Z");
    EXPECT_EQ(DateTime().isoText(), "0001-01-01T00:00:00");
    // One tick needs all seven fraction digits. Trailing zeros are dropped, which is why a quarter
    // of a second reads .25, and a whole second has no fraction at all.
    EXPECT_EQ(DateTime::fromParts(2026, 1, 2, 3, 4, 5, 1)->isoText(),
              "2026-01-02T03:04:05.0000001");

    EXPECT_EQ(DateTime::parseIso(now.isoText()), now);
    EXPECT_EQ(DateTime::parseIso("0001-01-01T00:00:00"), DateTime());
    // Another offset is brought into this device's local time.
    const auto shifted = DateTime::parseIso("2026-12-29T05:15:30.123456789+04:00");
    ASSERT_TRUE(shifted);
    // 05:15:30 at +04:00 is 01:15:30 UTC, and so 02:15:30 here. Nine fraction digits are cut to
    // seven, not rounded, since rounding would end in 8.
    EXPECT_EQ(shifted->isoText(), "2026-12-29T02:15:30.1234567+01:00");
    for (const char* bad : {"", "2026-12-29T", "2026-13-01T00:00:00", "2026-12-29T01:15:30+1",
                            "2026-12-29T01:15:30.", "29.12.2026", "2026-12-29T01:15:30Zjunk"})
        EXPECT_FALSE(DateTime::parseIso(bad)) << bad;
}

TEST(DateTimeTest, WritesPatternedTexts) {
    const DateTime t = at(2026, 3, 7, 14, 5, 9);
    EXPECT_EQ(t.format("dd.MM HH:mm:ss"), "07.03 14:05:09");
    EXPECT_EQ(t.format("yyyy.MM.dd"), "2026.03.07");
    // Single letters write numbers without a leading zero and h counts in twelves, so 14 becomes 2
    // with PM from tt.
    EXPECT_EQ(t.format("M/d/yyyy h:mm:ss tt"), "3/7/2026 2:05:09 PM");
}

TEST(DateTimeTest, RecordsStoreDateTimesAsIsoText) {
    Timers timers;
    // 2,500,000 ticks are a quarter of a second, written as .25.
    timers.DailyTakeDate =
        *DateTime::fromParts(2026, 12, 29, 1, 15, 30, 2'500'000, DateTime::Kind::Utc);
    timers.stamps = {DateTime(), *DateTime::fromParts(2027, 1, 1)};
    const std::string text = toXml(timers);
    EXPECT_NE(text.find("<DailyTakeDate>2026-12-29T01:15:30.25Z</DailyTakeDate>"),
              std::string::npos);
    EXPECT_NE(text.find("<TimeOfLastChekSpin>0001-01-01T00:00:00</TimeOfLastChekSpin>"),
              std::string::npos);
    EXPECT_NE(text.find("<dateTime>2027-01-01T00:00:00</dateTime>"), std::string::npos) << text;

    Timers back;
    ASSERT_TRUE(fromXml(text, back));
    EXPECT_EQ(back.DailyTakeDate, timers.DailyTakeDate);
    EXPECT_EQ(back.stamps, timers.stamps);

    Timers kept;
    // An unreadable date does not fail the whole record: reading succeeds and the field keeps its
    // constructor value. A bad number, by contrast, is an error, as the record tests show.
    ASSERT_TRUE(fromXml("<Timers><DailyTakeDate>not a date</DailyTakeDate></Timers>", kept));
    EXPECT_EQ(kept.DailyTakeDate, Timers().DailyTakeDate);
}
