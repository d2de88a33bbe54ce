/*
 * Turns local seconds into calendar fields and texts, and reads such texts back. The writers split
 * a time with civil(), and the readers check shape and ranges before localSeconds() joins the
 * fields again, so whole seconds survive the round trip where the text holds the full date and
 * time. The lenient parse walks one Scanner over the text and hands it to parseClock, which
 * continues from the same position. Failure has a different answer in each reader: kMinDateTime,
 * the given now, or nullopt.
 */
#include "core/util/date_time.h"

#include "platform/scene/engine.h"
#include "platform/storage/date_time.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr double kDay = 86400.0;

// The month is checked before daysInMonth is called, so that call gets only 1 to 12.
bool validDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= zx::daysInMonth(y, m);
}

bool validTime(int h, int mi, int s) {
    return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// A small scanner over one text: numbers, separators and words.
struct Scanner {
    std::string_view text;
    size_t pos = 0;

    void skipSpaces() {
        while (pos < text.size() && std::isspace((unsigned char)text[pos])) ++pos;
    }
    bool done() {
        skipSpaces();
        return pos >= text.size();
    }
    // Stops after nine digits, so the value stays below 1,000,000,000 and fits an int. A tenth
    // digit remains in the text and fails whatever the caller expects next. Leading spaces are not
    // skipped, so "12/ 5/2026" does not parse.
    std::optional<int> number(int* digits = nullptr) {
        size_t start = pos;
        long long v = 0;
        while (pos < text.size() && std::isdigit((unsigned char)text[pos]) && pos - start < 9)
            v = v * 10 + (text[pos++] - '0');
        if (pos == start) return std::nullopt;
        if (digits) *digits = int(pos - start);
        return int(v);
    }
    // A mismatch leaves the position alone, so callers can try one character after another.
    bool accept(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    std::string word() {
        skipSpaces();
        std::string w;
        while (pos < text.size() && std::isalpha((unsigned char)text[pos]))
            w += char(std::toupper((unsigned char)text[pos++]));
        return w;
    }
};

// Reads "h:mm[:ss][.fffffff]" with an optional AM/PM; the scanner stands at the hour.
bool parseClock(Scanner& s, CivilTime& out) {
    auto h = s.number();
    if (!h || !s.accept(':')) return false;
    auto mi = s.number();
    if (!mi) return false;
    int sec = 0;
    if (s.accept(':')) {
        auto v = s.number();
        if (!v) return false;
        sec = *v;
    }
    // A fraction of a second says nothing that the whole-second texts keep.
    if (s.accept('.') || s.accept(','))
        while (s.pos < s.text.size() && std::isdigit((unsigned char)s.text[s.pos])) ++s.pos;
    int hour = *h;
    // word() also swallows letters that are no marker. In "15:04:05Z" it takes the "Z", and the
    // position must go back for parseLenient to find the zone suffix.
    const size_t before = s.pos;
    const std::string marker = s.word();
    if (marker == "AM" || marker == "PM") {
        if (hour < 1 || hour > 12) return false;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        hour = hour % 12 + (marker == "PM" ? 12 : 0);
    } else {
        s.pos = before;
    }
    // The fields are written before the range check, so after a false result they may hold an
    // impossible time and must be dropped.
    out.hour = hour;
    out.minute = *mi;
    out.second = sec;
    return validTime(hour, *mi, sec);
}

std::optional<CivilTime> parseLenient(std::string_view text) {
    Scanner s{text};
    s.skipSpaces();
    CivilTime p;
    int d1 = 0;
    auto a = s.number(&d1);
    if (!a) return std::nullopt;
    // The first separator is kept because the second must equal it: "26.12/2026" fails. It also
    // decides the field order below.
    const char sep = s.pos < text.size() ? text[s.pos] : '\0';
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++s.pos;
    auto b = s.number();
    if (!b || !s.accept(sep)) return std::nullopt;
    int d3 = 0;
    auto c = s.number(&d3);
    if (!c) return std::nullopt;
    if (d1 == 4)  // year first: ISO or "yyyy.MM.dd"
        p.year = *a, p.month = *b, p.day = *c;
    else if (sep == '/')  // month first
        p.month = *a, p.day = *b, p.year = *c;
    else  // day first
        p.day = *a, p.month = *b, p.year = *c;
    // One end must be a four-digit year. "12/26/26" is refused, not given a guessed century.
    if (d1 != 4 && d3 != 4) return std::nullopt;
    if (!validDate(p.year, p.month, p.day)) return std::nullopt;
    if (!s.accept('T')) s.skipSpaces();
    if (s.pos < text.size() && std::isdigit((unsigned char)text[s.pos]) && !parseClock(s, p))
        return std::nullopt;
    // A zone suffix of an ISO text says nothing more about the local clock time.
    if (s.accept('Z') || s.accept('+') || s.accept('-')) {
        // The offset is skipped, not applied: "15:04:05+01:00" stays 15:04:05.
        while (s.pos < text.size() &&
               (std::isdigit((unsigned char)text[s.pos]) || text[s.pos] == ':'))
            ++s.pos;
    }
    if (!s.done()) return std::nullopt;
    return p;
}

double secondsOf(const CivilTime& t) {
    return localSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

double nowLocal() {
    const zx::Clock& clock = zx::engine().clock();
    return std::floor(clock.now()) + clock.utcOffset();
}

double localSeconds(int year, int month, int day, int hour, int minute, int second) {
    return double(zx::daysFromCivil(year, month, day)) * kDay + hour * 3600.0 + minute * 60.0 +
           second;
}

CivilTime civil(double local) {
    // Rounding down, not towards zero, keeps times before 1970 right. For -1 the day is -1 and the
    // remainder 86399, which gives 23:59:59 on 1969-12-31.
    const double whole = std::floor(local);
    const long long days = (long long)std::floor(whole / kDay);
    const long long secs = (long long)(whole - double(days) * kDay);
    const zx::CivilDate date = zx::civilFromDays(days);
    CivilTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = int(secs / 3600);
    t.minute = int(secs / 60 % 60);
    t.second = int(secs % 60);
    return t;
}

std::string toLocalText(double local) {
    // Times below the minimum are raised to it, so the year written is at least 1 and validDate
    // accepts it when the text is read back.
    const CivilTime t = civil(std::max(local, kMinDateTime));
    // Hours 0 and 12 both show as 12, and only the AM or PM tells them apart; 15 shows as 3.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute,
                       t.second, t.hour < 12 ? "AM" : "PM");
}

double parseLocalText(std::string_view text) {
    const auto p = parseLenient(text);
    return p ? secondsOf(*p) : kMinDateTime;
}

bool isNoTimer(std::string_view localText) {
    return parseLocalText(localText) <= kMinDateTime;
}

double secondsSinceStart(std::string& stamp, double now) {
    const double start = parseLocalText(stamp);
    // An unreadable stamp starts at kMinDateTime, so it normally leaves here with more than 62
    // billion seconds elapsed, and a timer period compared with it has long run out.
    if (start <= now) return now - start;
    // A stamp written year first is an ISO text, and stays one.
    const bool iso = stamp.size() >= 10 && stamp[4] == '-';
    stamp =
        iso ? zx::DateTime::fromUnix(now, zx::DateTime::Kind::Local).isoText() : toLocalText(now);
    return 0;
}

double secondsSinceStart(std::string& stamp) {
    return secondsSinceStart(stamp, nowLocal());
}

std::string toFuelText(double local) {
    const CivilTime t = civil(local);
    return fmt::format("{:02}.{:02} {:02}:{:02}:{:02}", t.day, t.month, t.hour, t.minute, t.second);
}

double parseFuelText(std::string_view text, double now) {
    // Exactly "dd.MM HH:mm:ss".
    if (text.size() != 14 || text[2] != '.' || text[5] != ' ' || text[8] != ':' || text[11] != ':')
        return now;
    int v[5];
    // Offsets of the two-digit groups: "26.12 15:04:05" has them at 0, 3, 6, 9 and 12. The length
    // check above keeps the last read, index 13, inside the text.
    const size_t at[5] = {0, 3, 6, 9, 12};
    for (int i = 0; i < 5; ++i) {
        const char a = text[at[i]], b = text[at[i] + 1];
        if (!std::isdigit((unsigned char)a) || !std::isdigit((unsigned char)b)) return now;
        v[i] = (a - '0') * 10 + (b - '0');
    }
    const int day = v[0], month = v[1];
    // Day 31 passes for every month here, since the month's real length depends on the year, which
    // the loop below tries.
    if (month < 1 || month > 12 || day < 1 || day > 31 || !validTime(v[2], v[3], v[4])) return now;
    // The limit can fall in the next year. With now at noon on 31 December 2026, "01.01 08:00:00"
    // is read in 2027; with now on 2 January 2027, "31.12 23:00:00" exceeds the limit in 2027 and
    // is read in 2026.
    const double limit = now + kDay;
    // The latest year that holds the date and keeps it within a day of now; a 29 February may
    // need up to eight years back (1900 and 2100 are not leap years).
    for (int year = civil(limit).year; year >= civil(limit).year - 8 && year >= 1; --year) {
        if (!validDate(year, month, day)) continue;
        const double t = localSeconds(year, month, day, v[2], v[3], v[4]);
        if (t <= limit) return t;
    }
    // Reached by a date that no year has, such as "30.02".
    return now;
}

std::string toDayStamp(double local) {
    const CivilTime t = civil(local);
    return fmt::format("{:04}.{:02}.{:02}", t.year, t.month, t.day);
}

std::optional<double> parseDayStamp(std::string_view text) {
    if (text.size() != 10 || text[4] != '.' || text[7] != '.') return std::nullopt;
    int y = 0, m = 0, d = 0;
    for (size_t i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) continue;
        if (!std::isdigit((unsigned char)text[i])) return std::nullopt;
        // The index picks the field: 0 to 3 the year, 5 and 6 the month, 8 and 9 the day.
        int& part = i < 4 ? y : i < 7 ? m : d;
        part = part * 10 + (text[i] - '0');
    }
    if (!validDate(y, m, d)) return std::nullopt;
    return localSeconds(y, m, d);
}

std::string nowIsoText() {
    return zx::DateTime::now().isoText();
}

}  // namespace game
