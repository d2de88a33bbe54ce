/*
 * Derives the ruby reward from the furthest open pack and turns stored times and second counts
 * into the values and texts that cooldown displays use.
 */
#include "garage/wallet/free_rewards.h"

#include "core/config/price_config.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"

#include <fmt/format.h>

namespace game {

int FreeRewards::furthestOpenPack() {
    // Counting down from 4 makes the first open pack found the furthest, even when a lower one is
    // shut.
    for (int pack = 4; pack >= 2; --pack)
        if (Progress::levels().Pack(pack).Level(1).isOpen) return pack;
    return 1;
}

int FreeRewards::rubies() {
    const PriceConfig::Currency& c = PriceConfig::instance().currency;
    switch (furthestOpenPack()) {
        case 4:
            return c.loc4;
        case 3:
            return c.loc3;
        case 2:
            return c.loc2;
        default:
            return c.loc1;
    }
}

double FreeRewards::secondsSince(std::string_view localText) {
    return nowLocal() - parseLocalText(localText);
}

std::string FreeRewards::minutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FreeRewards::clockMinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds read "02:05" here, while minutesSeconds gives "62:05".
    return fmt::format("{:02}:{:02}", (seconds % 3600) / 60, seconds % 60);
}

}  // namespace game
