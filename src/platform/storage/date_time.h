// Calendar dates and times as the saved progress keeps its timers and day stamps.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zx {

/// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year, month, day;
};
/// Days since 1970-01-01 of a date, and the date of such a day; valid over any year.
int64_t daysFromCivil(int64_t year, int month, int day);
CivilDate civilFromDays(int64_t days);
/// Days in the month of that year (29 in a leap year's February).
int daysInMonth(int year, int month);

/// A date and time to 100 nanoseconds from 0001-01-01 00:00:00, the smallest value, which the
/// save model uses for "no timer running". Local times follow the engine's clock and its UTC
/// offset, so the driver's fixed clock gives the same texts on every machine.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    /// The entry name of a list of date-times in XML.
    static constexpr std::string_view typeName = "dateTime";

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    /// The smallest value.
    DateTime() = default;
    /// Nullopt for a date or time that does not exist (month 13, February 30, hour 24).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int64_t ticks = 0,
                                             Kind kind = Kind::Unspecified);
    /// Seconds since 1970 in UTC, seen in UTC or shifted by `utcOffset` seconds into local time.
    static DateTime fromUnix(double seconds, Kind kind = Kind::Utc, int utcOffset = 0);
    /// Now as local time, from the engine's clock (the system clock when no engine runs).
    static DateTime now();
    static DateTime utcNow();
    /// The largest value, 9999-12-31 23:59:59.9999999.
    static DateTime max();

    int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    bool isMin() const { return ticks_ == 0; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// The same day at midnight.
    DateTime date() const;

    /// Moved by that many seconds (may be negative), held inside the smallest and largest values.
    DateTime addSeconds(double seconds) const;
    DateTime addDays(double days) const { return addSeconds(days * 86'400); }
    /// Seconds from `earlier` to this one, on their clock faces (kinds are not converted).
    double secondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }

    /// ISO 8601 with up to seven fractional digits (trailing zeros dropped) and, for local times,
    /// the UTC offset ("2026-12-29T01:15:30.25+01:00"); the smallest value has neither.
    std::string isoText() const;
    static std::optional<DateTime> parseIso(std::string_view text);

    /// The pattern's fields filled in: yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, tt
    /// (AM/PM); anything else stands for itself ("dd.MM HH:mm:ss", "yyyy.MM.dd"). The save's own
    /// timer texts, and their lenient reading, are the game's (core/util/date_time.h).
    std::string format(std::string_view pattern) const;

    /// The form a fields listing stores (ISO 8601); `fromText` reads it back.
    std::string text() const { return isoText(); }
    static std::optional<DateTime> fromText(std::string_view text) { return parseIso(text); }

private:
    DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace zx
