// The wall-clock times of the save model and the three text forms they are stored in.
//
// Times are local seconds: seconds since 1970-01-01 00:00 of the device's local time, as
// engine().clock() gives them with its UTC offset added. The save holds local texts only; the
// calendar and the ISO form of date-time members are zx::DateTime's (platform/storage).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The minimum date-time (0001-01-01 00:00:00): in a timer's text it means that no timer runs.
inline constexpr double kMinDateTime = -62135596800.0;

/// Now, in local seconds, from the engine's wall clock.
double nowLocal();

/// Whole local seconds of a calendar date and time.
double localSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CivilTime civil(double local);

/// Local text: the general date with long time ("12/26/2026 3:04:05 PM").
std::string toLocalText(double local);
/// Lenient parse of a local text: the general form above, ISO dates ("2026-12-26 15:04:05", with
/// "T", fraction or offset), "26.12.2026 15:04:05", a date alone. A failed parse gives
/// kMinDateTime.
double parseLocalText(std::string_view text);
/// The text of kMinDateTime, or of a time before it, or an unreadable one.
bool isNoTimer(std::string_view localText);

/// Seconds from a stored timer start (a local or an ISO text) to `now`. A start later than now
/// means the clock was moved back, before this start or while the game runs: the stored start
/// becomes `now`, in the same form, so the timer runs its period again from now instead of
/// waiting, maybe for years, for the clock to catch up. An empty or unreadable start counts as
/// the minimum date-time and is left as it is.
double secondsSinceStart(std::string& stamp, double now);
double secondsSinceStart(std::string& stamp);

/// Fuel text "dd.MM HH:mm:ss": no year.
std::string toFuelText(double local);
/// Reads a fuel text as the latest such day and time that is not more than a day after `now`
/// (so it never lies a year ahead after New Year; 29 February falls in the latest leap year). An
/// unreadable text is read as `now`.
double parseFuelText(std::string_view text, double now);

/// Day stamp "yyyy.MM.dd".
std::string toDayStamp(double local);
/// Local midnight of a day stamp; nullopt when it does not parse exactly.
std::optional<double> parseDayStamp(std::string_view text);

/// Now in the ISO 8601 form of date-time members, with the clock's offset
/// ("2026-12-26T15:04:05.5+01:00").
std::string nowIsoText();

}  // namespace game
