/*
 * Keeps a moment as one count of 100-nanosecond ticks and converts it to and from calendar fields,
 * Unix seconds and text. The ticks split into a day number and a time of day; civilFromDays turns
 * the day number into a date, and daysFromCivil does the reverse. parseIso leaves the range checks
 * to fromParts, and Unix times and UTC offsets are applied through addSeconds. The present time
 * and the local offset come from the engine's clock when there is an engine, else from the system.
 */
#include "platform/storage/date_time.h"

#include "platform/scene/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>

namespace zx {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

CivilDate civilOf(int64_t ticks) {
    // The division drops the time of day and leaves whole days since 0001-01-01; taking off
    // kUnixEpochDays counts them from 1970 instead. Ticks 0 give day -719162, which is 0001-01-01.
    return civilFromDays(ticks / DateTime::kTicksPerDay - kUnixEpochDays);
}

int64_t timeOfDay(int64_t ticks) {
    return ticks % DateTime::kTicksPerDay;
}

/// Seconds local time is ahead of UTC now.
int currentUtcOffset() {
    // The offset is picked from the same source as currentUnixSeconds uses, so a fixed engine
    // clock fixes both the time and its shift to local time.
    if (Engine::exists()) return engine().clock().utcOffset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

double currentUnixSeconds() {
    if (Engine::exists()) return engine().clock().now();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

/// Reads `min` to `max` digits; false when fewer are there.
bool readNumber(std::string_view& text, int minDigits, int maxDigits, int& out) {
    // Digits are taken off the front of the text even when too few are found, so a caller that
    // gets false has to give up rather than try another reading of the same view.
    int count = 0;
    out = 0;
    while (count < maxDigits && count < int(text.size()) &&
           std::isdigit(static_cast<unsigned char>(text[size_t(count)])))
        out = out * 10 + (text[size_t(count++)] - '0');
    text.remove_prefix(size_t(count));
    return count >= minDigits;
}

bool isPatternLetter(char c) {
    return std::string_view("yMdHhmst").find(c) != std::string_view::npos;
}

/// Length of the pattern field at `i`: a run of one letter, or 1 for a character that stands for
/// itself.
size_t fieldLength(std::string_view pattern, size_t i) {
    size_t run = 1;
    // In "yyyy-MM" the field at 0 has length 4 and the one at the dash has length 1.
    while (isPatternLetter(pattern[i]) && i + run < pattern.size() &&
           pattern[i + run] == pattern[i])
        ++run;
    return run;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the year before. That puts the leap day last in the
    // year, so one formula numbers the days of every month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March, with March as month 0 and January as month 10. For 1970-01-01 this is
    // (153 * 10 + 2) / 5 = 306; with yoe 369 and era 4, doe is 135080 and the result is 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

CivilDate civilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // Leap days are taken out before dividing by 365, or they would push late days into the next
    // year. Day 0 has doe 135080, so this is (135080 - 92 + 3 - 0) / 365 = 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Continuing with day 0: doy 306 gives mp 10, day 1 and month 1. The year then moves on by
    // one, from 1969 to 1970, because January was counted with the year before.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (month <= 2)), month, day};
}

// The month must be 1 to 12, since it indexes the table unchecked; fromParts tests the month
// before it calls this.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[size_t(month - 1)];
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second, int64_t ticks, Kind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || ticks < 0 || ticks >= kTicksPerSecond)
        return std::nullopt;
    const int64_t days = daysFromCivil(year, month, day) + kUnixEpochDays;
    const int64_t seconds = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond + ticks, kind);
}

DateTime DateTime::fromUnix(double seconds, Kind kind, int utcOffset) {
    // The offset is added as plain seconds, so 0 seconds with an offset of 3600 reads 01:00 on
    // 1970-01-01.
    return DateTime(kUnixEpochDays * kTicksPerDay, kind).addSeconds(seconds + utcOffset);
}

DateTime DateTime::now() {
    return fromUnix(currentUnixSeconds(), Kind::Local, currentUtcOffset());
}

DateTime DateTime::utcNow() {
    return fromUnix(currentUnixSeconds(), Kind::Utc);
}

DateTime DateTime::max() {
    return DateTime(kMaxTicks, Kind::Unspecified);
}

int DateTime::year() const {
    return civilOf(ticks_).year;
}
int DateTime::month() const {
    return civilOf(ticks_).month;
}
int DateTime::day() const {
    return civilOf(ticks_).day;
}
int DateTime::hour() const {
    return int(timeOfDay(ticks_) / (kTicksPerSecond * 3600));
}
int DateTime::minute() const {
    return int(timeOfDay(ticks_) / (kTicksPerSecond * 60) % 60);
}
int DateTime::second() const {
    return int(timeOfDay(ticks_) / kTicksPerSecond % 60);
}

DateTime DateTime::date() const {
    return DateTime(ticks_ - timeOfDay(ticks_), kind_);
}

DateTime DateTime::addSeconds(double seconds) const {
    // Whole seconds and the fraction apart: ticks of today's dates are past a double's exact
    // integers.
    constexpr int64_t kRangeWhole = kMaxTicks / kTicksPerSecond;
    constexpr double kRangeSeconds = double(kRangeWhole) + 1;
    const double whole = std::floor(std::clamp(seconds, -kRangeSeconds, kRangeSeconds));
    // Because floor rounds down, the fraction is not negative: -0.25 splits into -1 and 0.75, and
    // -10000000 + 7500000 gives -2500000 ticks.
    const int64_t delta = int64_t(whole) * kTicksPerSecond +
                          std::llround((seconds - whole) * double(kTicksPerSecond));
    // The room left at each end is compared before adding, so the sum itself cannot overflow.
    if (delta < -ticks_) return DateTime(0, kind_);
    if (delta > kMaxTicks - ticks_) return DateTime(kMaxTicks, kind_);
    return DateTime(ticks_ + delta, kind_);
}

double DateTime::secondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps the exact tick difference, which two separately
    // converted doubles would round away.
    return double(ticks_ - earlier.ticks_) / double(kTicksPerSecond);
}

std::string DateTime::isoText() const {
    std::string text = format("yyyy-MM-ddTHH:mm:ss");
    if (isMin()) return text;
    if (const int64_t fraction = ticks_ % kTicksPerSecond; fraction != 0) {
        // The padding keeps the place value: 2500000 ticks end as ".25", while 5 ticks need their
        // leading zeros and give ".0000005".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    if (kind_ == Kind::Utc) text += 'Z';
    if (kind_ == Kind::Local) {
        // This is the offset in force now, whatever date is held. parseIso applies the same one,
        // so a text read back under an unchanged offset gives the same ticks.
        const int offset = currentUtcOffset() / 60;
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                            std::abs(offset) % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    text = trimmed(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const auto expect = [&](char c) {
        if (text.empty() || text.front() != c) return false;
        text.remove_prefix(1);
        return true;
    };
    if (!readNumber(text, 4, 4, y) || !expect('-') || !readNumber(text, 2, 2, mo) || !expect('-') ||
        !readNumber(text, 2, 2, d))
        return std::nullopt;
    int64_t fraction = 0;
    if (expect('T')) {
        if (!readNumber(text, 2, 2, h) || !expect(':') || !readNumber(text, 2, 2, mi))
            return std::nullopt;
        if (expect(':') && !readNumber(text, 2, 2, s)) return std::nullopt;
        if (expect('.')) {
            int digits = 0;
            while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
                // Digits past the seventh are below the resolution and are dropped.
                if (digits++ < 7) fraction = fraction * 10 + (text.front() - '0');
                text.remove_prefix(1);
            }
            if (digits == 0) return std::nullopt;
            // Scales a short fraction up to ticks: ".25" leaves the loop as 25 with two digits,
            // and five more zeros make 2500000.
            for (; digits < 7; ++digits) fraction *= 10;
        }
    }
    auto result = fromParts(y, mo, d, h, mi, s, fraction);
    if (!result) return std::nullopt;
    if (text.empty()) return result;
    if (text == "Z") return DateTime(result->ticks_, Kind::Utc);
    // The sign is noted before expect removes the character; leftover text that starts with
    // neither sign is refused on the next line.
    const int sign = text.front() == '-' ? -1 : 1;
    if (!expect('+') && !expect('-')) return std::nullopt;
    int oh = 0, om = 0;
    if (!readNumber(text, 2, 2, oh) || !expect(':') || !readNumber(text, 2, 2, om) ||
        !text.empty() || oh > 14 || om > 59)
        return std::nullopt;
    // A time with an offset is read as this device's local time, as the saves expect.
    const int stored = sign * (oh * 3600 + om * 60);
    // "12:00+03:00" on a device at +01:00 moves by 3600 - 10800 = -7200 seconds and becomes 10:00
    // local time.
    DateTime local = result->addSeconds(double(currentUtcOffset() - stored));
    local.kind_ = Kind::Local;
    return local;
}

std::string DateTime::format(std::string_view pattern) const {
    const CivilDate c = civilOf(ticks_);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        const size_t run = fieldLength(pattern, i);
        if (!isPatternLetter(letter)) {
            out += letter;
            ++i;
            continue;
        }
        // The run's length matters just for padding numbers to two digits; a run of y gives four
        // digits and a run of t gives AM or PM at any length.
        const bool pad = run >= 2;
        const auto number = [&](int v) {
            out += pad ? fmt::format("{:02}", v) : fmt::format("{}", v);
        };
        switch (letter) {
            case 'y':
                out += fmt::format("{:04}", c.year);
                break;
            case 'M':
                number(c.month);
                break;
            case 'd':
                number(c.day);
                break;
            case 'H':
                number(hour());
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                number(hour() % 12 == 0 ? 12 : hour() % 12);
                break;
            case 'm':
                number(minute());
                break;
            case 's':
                number(second());
                break;
            case 't':
                out += hour() < 12 ? "AM" : "PM";
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace zx
