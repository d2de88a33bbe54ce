// The splash's start-up steps: the free spin between starts, the one-day reminder and the spin
// timer of the first start.
#include "../core_fixture.h"
#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "core/startup/logic_for_start_preloader.h"
#include "core/startup/post_process_loader.h"
#include "core/util/notifications_wrapper.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_data.h"

using namespace game;
using namespace game::testing;

namespace {

// Runs the start-up steps on a save filled from the small catalogue. The tests set the stored
// stamps and switches, call a step of PostProcessLoader or add the logo component, then look at
// the save, the scheduled notifications, the audio state and the active scene. Calls to a step
// take effect at once, while the logo's work is spread over frames.
struct Startup : CoreTest {
    Startup() { smallCatalogue(); }
    static int reminders() {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of notifications on that
        // channel.
        for (const auto& s : NotificationsWrapper::scheduled()) n += s.channel == "channel3";
        return n;
    }
};

}  // namespace

TEST_F(Startup, FreeSpinComesEveryFiveMinutesOnlyWhenNoneIsLeft) {
    struct Case {
        const char* name;
        double ago;  ///< Seconds since the stamp; negative: an unreadable stamp.
        int spins;
        int spinsAfter;
        bool restamped;
    };
    // The wait is over at exactly 300 seconds, not after it. With a spin left, even a day's wait,
    // 288 periods long, adds nothing and leaves the stamp alone. A stamp that cannot be read
    // counts as a wait that is over.
    const Case cases[] = {
        {"299 s", 299, 0, 0, false},
        {"300 s", 300, 0, 1, true},
        {"a day with one left", 86400, 1, 1, false},
        {"unreadable stamp", -1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save::Shop& shop = Progress::shop();
        const std::string stamp = c.ago < 0 ? "not a time" : toLocalText(nowLocal() - c.ago);
        shop.startSpinTime = stamp;
        shop.spins = c.spins;
        PostProcessLoader::GrantFreeSpin();
        EXPECT_EQ(shop.spins, c.spinsAfter);
        // No frame runs in between, so the fixed clock still gives the time the grant wrote.
        EXPECT_EQ(shop.startSpinTime, c.restamped ? toLocalText(nowLocal()) : stamp);
    }
}

TEST_F(Startup, FreeSpinWithoutItsCatalogueEntryStillArrives) {
    // The catalogue here has no spin ticket: the spin is granted, only its mirror is skipped.
    ASSERT_TRUE(!sdk::Gevo::GameData() || !sdk::Gevo::GameData()->FindBundle("spin_ticket"));
    Progress::shop().startSpinTime = "";
    Progress::shop().spins = 0;
    PostProcessLoader::GrantFreeSpin();
    EXPECT_EQ(Progress::shop().spins, 1);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(Startup, EveryStartPushesTheReminderADayAhead) {
    PostProcessLoader::ScheduleReminder();
    // The second call replaces the first reminder instead of adding another.
    PostProcessLoader::ScheduleReminder();
    EXPECT_EQ(reminders(), 1);
    const int id = Progress::notifications().GetNotificationId(PostProcessLoader::kReminderName);
    ASSERT_GE(id, 0);
    EXPECT_EQ(NotificationsWrapper::scheduled().back().fireTime, nowLocal() + 86400);

    // With notifications switched off, the same call withdraws the pending reminder and forgets
    // its id; -1 means the name is not known.
    Progress::shop().notifi = false;
    PostProcessLoader::ScheduleReminder();
    EXPECT_EQ(reminders(), 0);
    EXPECT_EQ(Progress::notifications().GetNotificationId(PostProcessLoader::kReminderName), -1);
}

TEST_F(Startup, LogoSoundsPlayBeforeTheSwitchesApplyThenTheFirstScreenOpens) {
    for (const char* name : {"Comix", "Levels"})
        engine.scenes().addBuiltIn(name, [](zx::Scene&) { return true; });
    // Both switches are off in the save before the logo exists, so the sound heard below proves
    // that they are applied later.
    Progress::settings().isMusic = false;
    Progress::settings().isSound = false;
    zx::Object& logo = engine.scenes().active()->create("Logo");
    logo.add<logicForStartPreloader>();
    EXPECT_TRUE(Audio::IsSoundPlaying("logo_engine_idle"));
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_FALSE(Audio::musicEnabled());
    EXPECT_FALSE(Audio::soundEnabled());
    EXPECT_EQ(engine.scenes().active()->name(), "Comix");

    Progress::settings().showComics = false;
    // Comix is the active scene by now, so the second logo starts there. With showComics off it
    // goes straight to Levels.
    engine.scenes().active()->create("Logo").add<logicForStartPreloader>();
    for (int i = 0; i < 3; ++i) engine.frame();
    EXPECT_EQ(engine.scenes().active()->name(), "Levels");
}
