// The older race widgets as their scene builds them: the booster labels, the start countdown,
// the bomb picture, the bonus timer's tint, the drive buttons' late disable and the pause
// window's restart.
#include "../race_ui_fixture.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widgets.h"
#include "race/legacy/boost_timer.h"
#include "race/legacy/gui_boosters.h"
#include "race/legacy/gui_car_info_fields.h"
#include "race/legacy/gui_controlls.h"
#include "race/legacy/gui_pause.h"
#include "race/legacy/gui_position_bar.h"
#include "race/legacy/gui_start_couner.h"

#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// Saved levels and shop are emptied before the scene opens, so the widgets come up on default
// progress and not on what an earlier test left behind.
struct OlderHud : RaceUiTest {
    void SetUp() override {
        Progress::setLevels({});
        Progress::setShop({});
        open("OlderHud");
    }
};

TEST_F(OlderHud, TheBombPictureEndsInTheBombLevelBetweenOneAndSix) {
    GUICarInfoFields& info = get<GUICarInfoFields>("OlderHud/CarInfo");
    // The picture number is the level plus one, held between 1 and 6: 4 gives bomb5, -3 would give
    // -2 and becomes bomb1, 9 would give 10 and becomes bomb6.
    for (auto [level, sprite] : std::vector<std::pair<int, std::string>>{
             {0, "legacy/bomb1"}, {-3, "legacy/bomb1"}, {4, "legacy/bomb5"}, {9, "legacy/bomb6"}}) {
        info.SetBombIcon(level);
        EXPECT_EQ(get<zx::Image>("OlderHud/Controls/Bomb/Picture").sprite, sprite) << level;
    }
}

TEST_F(OlderHud, TheProgressBarFollowsTheCarAndLogsOnlyEachTenthOfTheRoad) {
    GUIPositionBar& bar = get<GUIPositionBar>("OlderHud/PositionBar");
    zx::Object& car = at("OlderHud").scene()->create("Car");
    int lines = 0;
    // The sink counts into a local variable by reference, so it has to be removed before the test
    // returns. It filters by text because other code may log during the same frames.
    const int sink = zx::log::addSink([&](zx::LogLevel, std::string_view text) {
        if (text.find("Position bar") != std::string_view::npos) ++lines;
    });
    // With a road from 0 to 100, a step of one unit is one percent, and the car's last position
    // gives (100 - 0) / 100 = 1.
    bar.InitProgressBar(car, 0, 100);
    for (int x = 0; x <= 100; ++x) {
        car.setPosition({float(x), 0});
        // Three frames at each of 101 positions make 303 frames, so a line per frame or per
        // position would stand far above the 11 expected.
        frames(3);
    }
    zx::log::removeSink(sink);
    EXPECT_FLOAT_EQ(bar.RawVal(car), 1.0f);
    EXPECT_EQ(lines, 11) << "0.0 to 1.0 in tenths, not every frame";
}

TEST_F(OlderHud, TheCountdownShowsTheLevelOnceThenThreeTwoOneGo) {
    at("OlderHud/Boosters").setActive(false);  // the scene's own offer and countdown stay out
    GUIStartCouner& counter = get<GUIStartCouner>("OlderHud/Counter");
    zx::Text& label = get<zx::Text>("OlderHud/Counter/Label");
    // Both runs use the same counter, since the rule under test is what it remembers: the level
    // caption belongs to its first start only.
    for (int run = 0; run < 2; ++run) {
        int done = 0;
        std::vector<std::string> shown;
        counter.StartCounting(5, 3, [&] { ++done; });
        runUntil([&] {
            // A caption is noted only when it differs from the last one noted, so it appears once
            // however many frames it stands. Empty text between captions is ignored.
            if (!label.text.empty() && (shown.empty() || shown.back() != label.text))
                shown.push_back(label.text);
            return done > 0;
        });
        const std::vector<std::string> beats = {"3", "2", "1", "1-2-3-GO!"};
        std::vector<std::string> expected = beats;
        // The first run reads LEVEL 5, 3, 2, 1, 1-2-3-GO!, the second only the four beats.
        if (run == 0) expected.insert(expected.begin(), "LEVEL 5");
        if (run == 1) shown.erase(shown.begin());  // the last run's "GO" still stood there
        EXPECT_EQ(shown, expected) << "run " << run;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(OlderHud, AnOfferReadsFreePriceNoRubiesOrActive) {
    GUIBoosters& boosters = get<GUIBoosters>("OlderHud/Boosters");
    zx::Text& label = get<zx::Text>("OlderHud/Boosters/Panel/Offers/Turbo/Label");
    zx::Object& ruby = at("OlderHud/Boosters/Panel/Offers/Turbo/Ruby");
    zx::Button& entry = get<zx::Button>("OlderHud/Boosters/Panel/Offers/Turbo");
    // The first fields are what SetBooster is given, the rest what the offer must look like
    // afterwards. The rows also fix which state wins: a booster in stock is free whatever its
    // price, and a bought one reads ACTIVE though it is still offered.
    struct Case {
        int count;
        bool offered, bought;
        int price;
        std::string text;
        float size;
        bool rubyShown, clickable;
        float green;
    };
    // All cases run on the same widgets, so each call must set every property again and not just
    // the ones that differ from a default. The fourth row, for instance, has to hide the ruby and
    // bring back size 75 after the 1500 row showed the ruby and shrank the text to 45.
    for (const Case& c :
         std::vector<Case>{{2, true, false, 100, "FREE", 75, false, true, 1},
                           {0, true, false, 100, "100", 75, true, true, 1},
                           {0, true, false, 1500, "1500", 45, true, true, 1},
                           {0, false, false, 100, "NO RUBIES", 75, false, true, 0},
                           {0, true, true, 100, "ACTIVE", 75, false, false, 0.92156863f}}) {
        boosters.SetBooster(c.count, c.offered, &label, c.bought, c.price, &ruby);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.fontSize, c.size) << c.text;
        EXPECT_EQ(ruby.activeSelf(), c.rubyShown) << c.text;
        EXPECT_EQ(entry.interactable, c.clickable) << c.text;
        // The green channel alone tells the three label colours apart: 1 for a normal offer, 0 for
        // NO RUBIES and 235/255 for ACTIVE.
        EXPECT_NEAR(label.color.g, c.green, 1e-6f) << c.text;
    }
}

TEST_F(OlderHud, TheBonusTimerTintsTheWorldUntilItRunsOutAndNeedsItsTint) {
    BoostTimer& timer = get<BoostTimer>("OlderHud/BoostTimer");
    GUIColorTint& tint = get<GUIColorTint>("OlderHud/Tint");
    // This second timer is added by hand, so nothing has given it a tint. StartTimer must turn
    // back before it sets t, which therefore stays 0.
    BoostTimer& fresh = at("OlderHud/BoostTimer").add<BoostTimer>();
    fresh.StartTimer(1, "turbo");
    EXPECT_EQ(fresh.t, 0) << "not inited: only the warning";

    // The colour is kept from before the start, because the timer has to put back what it found
    // when it runs out.
    const zx::Color before = tint.getGameWorldColor();
    timer.StartTimer(1.0f, "health");
    frames(2);
    // The name "health" has to pick entry 1 of Icons, and both the world colour here and the heart
    // picture below come from that choice.
    EXPECT_EQ(tint.getGameWorldColor(), timer.Icons[1].EffectColor);
    EXPECT_TRUE(at("OlderHud/BoostTimer/Bar").activeSelf());
    EXPECT_EQ(get<zx::Image>("OlderHud/BoostTimer/Bar/Icon").sprite, "ui/icon_heart");
    // The timer was started for 1.0 second, so 1.2 more seconds carry it past its end.
    engine.run(1.2);
    EXPECT_EQ(tint.getGameWorldColor(), before);
    EXPECT_FALSE(at("OlderHud/BoostTimer/Bar").activeSelf());
}

TEST_F(OlderHud, ADisableWhileHeldWaitsForTheReleaseAndGreysTheButton) {
    GUIControllsButton& turbo = get<GUIControllsButton>("OlderHud/Controls/Turbo");
    int on = 0, off = 0;
    turbo.on = [&] { ++on; };
    turbo.off = [&] { ++off; };
    // The handlers are called directly instead of through a tap, which would press and release at
    // once. Here the finger stays down until onDragOut, which counts as a release.
    turbo.onPress();
    EXPECT_EQ(on, 1);
    EXPECT_NEAR(at("OlderHud/Controls/Turbo/Face").localScale().x, 0.9f, 1e-6f);
    // Disabling a held button only leaves a note for later: the type stays Pressed, and the
    // release then goes to Disabled instead of Normal and skips the off action.
    turbo.Set(UIButtonControl::Type::Disabled);
    EXPECT_EQ(turbo.type, UIButtonControl::Type::Pressed) << "disabled at the release";
    turbo.onDragOut();
    EXPECT_EQ(turbo.type, UIButtonControl::Type::Disabled);
    EXPECT_EQ(off, 0) << "a disable runs no release action";
    EXPECT_EQ(get<zx::Image>("OlderHud/Controls/Turbo/Face").sprite, "legacy/drive2");
    // Nothing holds the button now, so this change takes effect at once and brings the normal
    // picture back.
    turbo.Set(UIButtonControl::Type::Normal);
    EXPECT_EQ(get<zx::Image>("OlderHud/Controls/Turbo/Face").sprite, "legacy/drive1");
}

TEST_F(OlderHud, RestartWithFuelWaitsForTheFuelToGoAndHoldsResumeMeanwhile) {
    Progress::gameEnergy().energy = 20;
    // Dating the last refill to now keeps elapsed time from adding fuel to the 20 units. Reset
    // comes last, so the fuel logic starts from the values just written.
    Progress::gameEnergy().lastAddedDate = toFuelText(nowLocal());
    GameEnergyLogic::Reset();
    GUIPause& pause = get<GUIPause>("OlderHud/Pause");
    int resumes = 0, restarts = 0;
    // The two flags at the end are sound and music. Each switch shows the opposite, being on when
    // its channel is off, so true and false come out as Sound not on and Music on.
    pause.Show(
        7, [&] { ++resumes; }, [&] { ++restarts; }, {}, {}, {}, true, false);
    frames(2);
    EXPECT_EQ(get<zx::Text>("OlderHud/Pause/Window/Caption/Label").text, "LEVEL 7");
    EXPECT_FALSE(get<zx::Toggle>("OlderHud/Pause/Window/Switches/Sound").isOn());
    EXPECT_TRUE(get<zx::Toggle>("OlderHud/Pause/Window/Switches/Music").isOn()) << "music is off";
    pause.onRestartClick();
    // Resume is pressed while the restart waits for its fuel animation. It has to be dropped and
    // not queued, so resumes is still 0 after the restart has run.
    pause.onResumeClick();
    engine.run(1.0);
    EXPECT_EQ(restarts + resumes, 0);
    // Nothing has run after 1.0 second and the restart has after 1.7, so the wait ends between the
    // two.
    engine.run(0.7);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(resumes, 0);
}

}  // namespace
