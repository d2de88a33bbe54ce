// The texts the reward games build in code: language entries with "*" for an amount, and the
// two-digit countdowns of their cooldowns.
#pragma once

#include <string>
#include <string_view>

namespace game::rewards {

/// The current language's entry for `key`, or the key itself when the entry is missing or empty.
std::string textOf(std::string_view key);
/// `text` with every "*" replaced by `value`.
std::string fillStars(std::string text, std::string_view value);
/// A countdown of `seconds` (float seconds, 0 and up) as "HH:MM:SS", or "MM:SS" without hours;
/// each part takes a leading "0" when it is 9 or less, and the hours may run past 99.
std::string countdown(double seconds, bool withHours);

}  // namespace game::rewards
