// The timers whose start the save holds as a date with a year, on a wall clock moved by years.
#include "core/save/progress.h"
#include "core/startup/post_process_loader.h"
#include "core_fixture.h"
#include "garage/crafting/craft_system.h"
#include "garage/wallet/levels_video_new.h"
#include "menus/map/map_view.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "race/missions/missions_view_new.h"
#include "rewards/cards/pick_a_card.h"
#include "rewards/slots/timer_for_spins.h"

#include <functional>

using namespace game;

namespace {

// Moves the clock by ten years of 365.25 days, 315,576,000 seconds, to see how timers cope with a
// start stamp that is suddenly far in the past or in the future. secondsSinceStart is tested alone
// first, then each timer is driven through the same steps: stamp its start, move the clock, ask
// whether the wait is over.
constexpr double kYears = 10 * 365.25 * 86400;

struct StoredTimers : game::testing::CoreTest {
    template <class C>
    C& make() {
        return engine.scenes().active()->create("Timer").add<C>();
    }
};

}  // namespace

TEST(TimerStart, ALaterStartThanNowIsMovedToNow) {
    const double now = localSeconds(2026, 12, 26, 12);
    struct Case {
        std::string stamp;
        double elapsed;
        std::string after;
    };
    // A start in the past is left alone. A later one is rewritten to now and gives 0 seconds, in
    // the form it had: the text in ISO form stays ISO. An empty stamp counts from kMinDateTime and
    // stays empty.
    const Case cases[] = {
        {toLocalText(now - 90), 90, toLocalText(now - 90)},
        {toLocalText(now + kYears), 0, toLocalText(now)},
        {"2036-12-26T12:00:00+00:00", 0, "2026-12-26T12:00:00+00:00"},
        {toLocalText(kMinDateTime), now - kMinDateTime, toLocalText(kMinDateTime)},
        {"", now - kMinDateTime, ""},
    };
    zx::Engine engine(game::testing::fixedClock(now));
    // Works on a copy, because the call takes the stamp by reference and may rewrite it.
    for (Case c : cases) {
        EXPECT_EQ(secondsSinceStart(c.stamp, now), c.elapsed) << c.after;
        EXPECT_EQ(c.stamp, c.after);
    }
}

TEST_F(StoredTimers, AClockMovedByYearsNeitherStallsNorRepeatsThem) {
    smallCatalogue();
    save::Shop& shop = Progress::shop();
    save::Shop::CarGadget magnet;
    magnet.Name = "Magnet";
    magnet.IsCrafting = true;
    // Must come before the table, whose craft row refers to this gadget's own stamp.
    shop.carData.Gadgets.Add(magnet);
    auto& spins = make<TimerForSpins>();
    auto& video = make<TimerForVideo>();
    auto& cards = make<PickACard>();
    auto& craft = make<CraftSystem>();
    auto& missions = make<MissionsViewNew>();
    Progress::levels().DailyCurrentGetDay = 2;

    struct Case {
        const char* what;
        // Refers to the member in the save, so the loop can set the stamp that the timer itself
        // reads.
        std::string& stamp;
        bool iso;
        double period;  ///< Seconds from the start to the timer's end.
        std::function<bool()> over;
        bool backEndsAtOnce = false;  ///< A clock moved back counts as the wait being over.
    };
    const Case cases[] = {
        {"free spins", shop.startSpinTime, false, spins.SecondTimeSpin,
         [&] { return spins.GetTimeLeft() <= 0; }},
        {"slot machine video", shop.startTimerVideoSM, false, video.SecondTimeForVideo,
         [&] { return video.GetTimeLeft() <= 0; }},
        {"free spin at start", shop.startSpinTime, false, PostProcessLoader::kSpinPeriod,
         [&] {
             // Asking has effects here: the spins are emptied first, so finding 1 afterwards means
             // that this very call granted it.
             shop.spins = 0;
             PostProcessLoader::GrantFreeSpin();
             return shop.spins == 1;
         }},
        {"card pick", shop.startTimerVideoPickACard, false, cards.timeForVideo,
         [&] { return !cards.cooldownRunning(); }},
        {"gadget craft", shop.carData.Gadgets["Magnet"]->startCraftTime, false, 600,
         [&] { return craft.GetTimeElapsedFromCraft("Magnet") >= 600; }},
        {"next mission", shop.MissionAdvertTime, false, missions.TimeBetwinMissions * 60.0 - 1,
         [&] { return missions.GetTime() <= 0; }},
        {"daily bonus", Progress::levels().DailyTakeDate, true, 86400,
         [] { return MapView::IsDailyBonusDue(nowLocal()); }},
        {"rubies video", shop.freeCoinsAdvertTime, false, LevelsVideoNew::coinsCooldownLeft,
         [] { return LevelsVideoNew::coinsSecondsLeft() <= 0; }, true},
    };
    for (const Case& c : cases) {
        for (const double move : {-kYears, kYears}) {
            SCOPED_TRACE(std::string(c.what) + (move < 0 ? ", moved back" : ", moved on"));
            // The run before left the clock years away, so it is first brought back to kStart.
            engine.moveClock(game::testing::kStart - engine.clock().now());
            c.stamp = c.iso ? nowIsoText() : toLocalText(nowLocal() - 10);
            // Shows that the wait is running before the move. Otherwise a timer that always
            // reports the end would pass the forward case.
            ASSERT_FALSE(c.over());
            engine.moveClock(move);
            if (move > 0 || c.backEndsAtOnce) {
                EXPECT_TRUE(c.over());
                continue;
            }
            // The wait starts again from now: over one period later, not years later.
            EXPECT_FALSE(c.over());
            // The question just asked has moved the start to now. For the craft's 600 seconds, 598
            // later it still runs, and 3 more make 601, past the end.
            engine.moveClock(c.period - 2);
            EXPECT_FALSE(c.over());
            engine.moveClock(3);
            EXPECT_TRUE(c.over());
        }
    }
    EXPECT_EQ(zx::log::errorCount(), 0);
}
