// The amounts and cooldown arithmetic that the rubies-and-fuel window and the free-video
// buttons share.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct FreeRewards {
    /// Seconds of the rubies-video cooldown, which starts after every third video.
    static constexpr int coinsCooldown = 3600;

    /// The furthest pack (1 to 4) whose first level is open; 1 when none beyond the first.
    static int furthestOpenPack();
    /// Rubies of one free-rubies video: `loc1` to `loc4` by the furthest open pack.
    static int rubies();
    /// Seconds since a stored local time text; huge when the text is empty or does not parse.
    static double secondsSince(std::string_view localText);
    /// "mm:ss" of whole seconds, minutes not wrapped ("75:03").
    static std::string minutesSeconds(int seconds);
    /// "mm:ss" as a time of day: the minutes within the hour.
    static std::string clockMinutesSeconds(int seconds);
};

}  // namespace game
