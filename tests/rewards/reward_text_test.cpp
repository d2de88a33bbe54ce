// The countdowns and amounts the reward games write.
#include "rewards/reward_text.h"

#include <gtest/gtest.h>

namespace game::rewards {
namespace {

TEST(RewardText, CountdownsWithAndWithoutHours) {
    struct Case {
        double seconds;
        const char* full;
        const char* short_;
    };
    // 3725 is 3600 + 2 * 60 + 5. Fractions are cut, not rounded (3599.9 gives 59:59), and negative
    // times read as zero. The short form drops the hours, so ten hours read 00:00.
    for (const Case c : {Case{3725, "01:02:05", "02:05"},
                         {0, "00:00:00", "00:00"},
                         {-12, "00:00:00", "00:00"},
                         {3599.9, "00:59:59", "59:59"},
                         {36000, "10:00:00", "00:00"},
                         {9.5, "00:00:09", "00:09"}}) {
        EXPECT_EQ(countdown(c.seconds, true), c.full) << c.seconds;
        EXPECT_EQ(countdown(c.seconds, false), c.short_) << c.seconds;
    }
    // Both stars are replaced, not just the first.
    EXPECT_EQ(fillStars("BONUS + * RUBIES *", "250"), "BONUS + 250 RUBIES 250");
}

}  // namespace
}  // namespace game::rewards
