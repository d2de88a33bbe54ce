// The daily bonus: when it is offered, what each day of the streak pays, the doubling video, and
// the streak's edges at 24 and 48 hours.
#include "core/util/date_time.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_bonus_controller.h"
#include "rewards/daily/daily_bonus_day.h"
#include "rewards_fixture.h"

namespace game::testing {
namespace {

using Item = CraftSystemSettings::ItemType;

// Keeps one window for the whole test. The first call to open loads its scene, and later calls
// reuse root, so a loop over cases works on the same controller.
struct DailyTest : RewardsTest {
    /// Opens the window `elapsed` whole seconds after the last collect, on day `day`.
    DailyBonusController& open(int day, double elapsed) {
        // Day and stamp are written before the window is loaded or switched on, because it decides
        // from them whether to show itself.
        Progress::levels().DailyCurrentGetDay = day;
        // A negative elapsed puts the last collect in the future.
        Progress::levels().DailyTakeDate = toLocalText(nowLocal() - elapsed);
        if (!root) {
            openAdditive(DailyBonusController::sceneName);
            root = engine.scenes().find("DailyBonusRoot", true);
        } else {
            // Switching the root off and on makes the window look at the save again. No frame runs
            // on this path, so callers see the result of the activation itself.
            root->setActive(false);
            root->setActive(true);
        }
        return *root->get<DailyBonusController>();
    }
    bool shown(DailyBonusController& w) { return w.ContainerObj->activeSelf(); }
    int count(Item i) { return Progress::shop().CraftItems[i]->count; }

    zx::Object* root = nullptr;
};

TEST_F(DailyTest, ANewSaveOffersDayOneAndCollectPaysItOnce) {
    openAdditive(DailyBonusController::sceneName);
    auto& w = *engine.scenes().find("DailyBonusRoot", true)->get<DailyBonusController>();
    ASSERT_TRUE(shown(w));
    EXPECT_EQ(w.Days[0]->DayText->text, "DAY 1");
    EXPECT_TRUE(w.Days[0]->ToDay->activeSelf());
    // With the balance at zero, the total afterwards is exactly what was paid.
    Progress::shop().currency = 0;
    w.CollectBut->click();
    // The second click comes before any frame has run. A total of 200 and a step from day 1 to day
    // 2 show that it paid nothing.
    w.CollectBut->click();
    EXPECT_EQ(Progress::shop().currency, 200);
    EXPECT_EQ(Progress::levels().DailyCurrentGetDay, 2);
    EXPECT_FALSE(shown(w));
}

TEST_F(DailyTest, TheStreakHoldsAtItsEdges) {
    struct Case {
        int day;
        double elapsed;
        bool offered;
        int offeredDay;
    };
    // A day is 86400 seconds: one second less offers nothing, and exactly 86400 offers the day.
    // The streak still holds at 172799 and falls back to day 1 at 172800. Day 1 is offered after
    // just 10 seconds, and a collect stamped an hour ahead offers nothing.
    for (const Case c : {Case{2, 86399, false, 2},
                         {2, 86400, true, 2},
                         {5, 172799, true, 5},
                         {5, 172800, true, 1},
                         {1, 10, true, 1},
                         {3, -3600, false, 3}}) {
        auto& w = open(c.day, c.elapsed);
        EXPECT_EQ(shown(w), c.offered) << c.day << " after " << c.elapsed;
        if (c.offered) {
            EXPECT_EQ(w.currentDay, c.offeredDay) << c.day << " after " << c.elapsed;
        }
    }
}

TEST_F(DailyTest, DayFourThirtyHoursLaterPaysItsMaterials) {
    // Thirty hours are 108000 seconds, between 86400 and 172800, so day 4 is kept.
    auto& w = open(4, 30 * 3600);
    Progress::shop().currency = 0;
    w.Collect();
    EXPECT_EQ(Progress::shop().currency, 750);
    for (Item i : {Item::Mazut, Item::Wrench, Item::Battery, Item::Cogwheels})
        EXPECT_EQ(count(i), 1);
    EXPECT_EQ(count(Item::Shoes), 0);
}

TEST_F(DailyTest, DayNineShowsItsPageAndThePrizeOfDayFiveAndLater) {
    auto& w = open(9, 25 * 3600);
    // The page starts at the current day, so its four cells read 9 to 12. All show the icon at
    // index 4, and the first cell alone carries the today mark.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.Days[size_t(i)]->DayText->text, "DAY " + std::to_string(9 + i));
        EXPECT_TRUE(w.Days[size_t(i)]->Icos[4]->activeSelf());
        EXPECT_EQ(w.Days[size_t(i)]->ToDay->activeSelf(), i == 0);
    }
    Progress::shop().currency = 0;
    w.Collect();
    EXPECT_EQ(Progress::shop().currency, 1000);
    for (Item i : {Item::Bulb, Item::Catalyst, Item::Microchip}) EXPECT_EQ(count(i), 1);
}

TEST_F(DailyTest, TheVideoDoublesTheDayAndPaysOneDayOnly) {
    HandVideos& net = videos();
    auto& w = open(1, 10);
    Progress::shop().currency = 0;
    w.X2But->click();
    w.X2But->click();  // a double tap asks once
    frames(2);
    ASSERT_EQ(net.shown.size(), 1u);
    // The grant lands during the frames that follow. Day 1 pays 200, so its double is 400, and the
    // day moves on by one.
    watchVideo(net.shown.back());
    run(2);
    EXPECT_EQ(Progress::shop().currency, 400);
    EXPECT_EQ(Progress::levels().DailyCurrentGetDay, 2);

    // Collect pressed while the doubled grant is on its way: still one day.
    auto& again = open(2, 86400);
    Progress::shop().currency = 0;
    again.X2But->click();
    frames(2);
    watchVideo(net.shown.back());
    // No frame has run since the video closed, so this press meets a grant that is still pending.
    again.Collect();
    run(2);
    EXPECT_EQ(Progress::shop().currency, 400);
    EXPECT_EQ(Progress::levels().DailyCurrentGetDay, 3);
}

TEST_F(DailyTest, CloseGrantsNothingAndOffersTheDayAgain) {
    auto& w = open(3, 90000);
    Progress::shop().currency = 0;
    w.CloseBut->click();
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(Progress::shop().currency, 0);
    // The same day and the same 25 hours are written again, and the window must show once more.
    EXPECT_TRUE(shown(open(3, 90000)));
}

}  // namespace
}  // namespace game::testing
