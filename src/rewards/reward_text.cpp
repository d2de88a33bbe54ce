/*
 * Builds display strings for rewards: language lookups that fall back to the key, star
 * substitution and clock-style countdowns.
 */
#include "rewards/reward_text.h"

#include "core/localization/localization_manager.h"

#include <algorithm>
#include <cmath>

namespace game::rewards {

std::string textOf(std::string_view key) {
    const auto& database = LocalizationManager::instance().currentlyLanguageDatabase();
    const auto found = database.find(key);
    if (found == database.end() || found->second.empty()) return std::string(key);
    return found->second;
}

std::string fillStars(std::string text, std::string_view value) {
    // The search resumes after the inserted value, so a "*" inside the value is not expanded again
    // and the loop ends.
    for (size_t at = text.find('*'); at != std::string::npos;
         at = text.find('*', at + value.size()))
        text.replace(at, 1, value);
    return text;
}

namespace {

std::string twoDigits(long long n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string countdown(double seconds, bool withHours) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with the
    // negatives.
    if (!(seconds > 0)) seconds = 0;
    // Beyond any real wait; keeps the whole parts within range for a time that did not parse.
    seconds = std::min(seconds, 1e9);
    // For 3725 seconds this gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05", or
    // "02:05" without hours.
    const long long hours = (long long)(seconds / 3600);
    const long long minutes = (long long)(std::fmod(seconds, 3600)) / 60;
    const long long secs = (long long)(std::fmod(seconds, 60));
    const std::string ms = twoDigits(minutes) + ":" + twoDigits(secs);
    return withHours ? twoDigits(hours) + ":" + ms : ms;
}

}  // namespace game::rewards
