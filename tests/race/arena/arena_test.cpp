// The arena: the boxes a counting segment shows at each pass, the passes that turn the car, the
// briefing's fee, its buttons after a fight, and the fifth car that the three arenas give once.
#include "../race_ui_fixture.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "platform/ui/text.h"
#include "race/arena/arena_briefing_window.h"
#include "race/arena/arena_track.h"

#include <string>

using namespace game;
using namespace game::testing;

namespace {

using Shown = std::array<bool, 3>;

// Starts from fresh progress and a blank scene, then opens the briefing window from its template.
// Tests set the shop's arena fields first, because the window decides on opening what it shows,
// gives and marks as seen.
struct Briefing : RaceUiTest {
    void SetUp() override {
        // Progress outlives a test, so shop, levels and settings are emptied before the starting
        // data is filled in.
        Progress::setShop({});
        Progress::setLevels({});
        Progress::setSettings({});
        Progress::SetupStartingProgressData();
        engine.scenes().addBuiltIn("Blank", [](zx::Scene&) { return true; });
        engine.scenes().addBuiltIn("Race", [](zx::Scene&) { return true; });
        // Stands in for the arena's race, so that Go has a scene to load.
        engine.scenes().addBuiltIn("5_2", [](zx::Scene&) { return true; });
        open("Blank");
    }
    ArenaBriefingWindow& openBriefing() {
        zx::Object* made =
            engine.system<zx::Resources>().instantiate(ArenaBriefingWindow::templateName);
        // Throwing ends the test here instead of letting it go on with a null window.
        if (!made) throw std::runtime_error("no arena briefing");
        window = made;
        // The new window gets one frame before the test looks at it.
        engine.frame();
        return *made->get<ArenaBriefingWindow>();
    }
    // False means hidden, under a hidden parent, or no such path, so a misspelt path also passes
    // an EXPECT_FALSE.
    bool shown(const std::string& path) {
        zx::Object* o = window->findChild(path);
        return o && o->activeInHierarchy();
    }
    // The shop's configuration gives the name of the fifth car, and the name finds its record in
    // the save.
    save::Shop::CarShop& car5() {
        return *Progress::shop().carData.Cars[ShopManager::instance().cars.at(4).name];
    }
    // The window opened last; null until openBriefing, and shown() needs it.
    zx::Object* window = nullptr;
};

}  // namespace

TEST(ArenaSegment, BoxesFollowThePassesAsTheTableSays) {
    struct Row {
        int passes;
        // Empty means that the boxes are left as they are, which differs from hiding all three.
        std::optional<Shown> finish, other;
        bool ticketBefore, ticketAfter;
    };
    const bool S = true, H = false;
    // The finish loses a box on passes 2, 4 and 6, and the other side gains one on 3, 5 and 7. So
    // three boxes show after odd passes from 1 to 7, and two after the even ones between, while
    // one is under way.
    const Row rows[] = {
        {0, std::nullopt, Shown{H, H, H}, false, false},
        {1, Shown{S, S, S}, Shown{H, H, H}, false, false},
        {2, Shown{H, S, S}, Shown{H, H, H}, false, true},
        {3, Shown{H, S, S}, Shown{H, H, S}, false, false},
        {4, Shown{H, H, S}, Shown{H, H, S}, false, true},
        {5, Shown{H, H, S}, Shown{H, S, S}, false, false},
        {6, Shown{H, H, H}, Shown{H, S, S}, true, false},
        {7, Shown{H, H, H}, Shown{S, S, S}, false, false},
        {8, std::nullopt, std::nullopt, false, false},
    };
    for (const Row& r : rows) {
        const auto finish = ArenaPassSegment::boxStep(r.passes, true);
        const auto other = ArenaPassSegment::boxStep(r.passes, false);
        EXPECT_EQ(finish.shown, r.finish) << r.passes;
        EXPECT_EQ(other.shown, r.other) << r.passes;
        EXPECT_EQ(finish.ticketBefore, r.ticketBefore) << r.passes;
        EXPECT_EQ(finish.ticketAfter, r.ticketAfter) << r.passes;
        // Tickets belong to the finish segment alone.
        EXPECT_FALSE(other.ticketBefore || other.ticketAfter) << r.passes;
    }
}

TEST_F(Briefing, TheFirstPassOnlyStartsTheCountAndTheOthersTurnTheCar) {
    save::Shop& shop = Progress::shop();
    zx::Object& near = engine.scenes().active()->create("Near");
    zx::Object& far = engine.scenes().active()->create("Far");
    auto& a = near.add<ArenaPassSegment>();
    auto& b = far.add<ArenaPassSegment>();
    a.Pass();
    EXPECT_EQ(shop.collBoxes, 1);
    EXPECT_TRUE(shop.forward);
    a.Pass();
    EXPECT_EQ(shop.collBoxes, 1) << "a segment counts once until it is switched on again";
    bool forward = true;
    for (int pass = 2; pass <= 6; ++pass) {
        ArenaPassSegment& segment = pass % 2 == 0 ? b : a;
        // Switching the object off and on lets the segment count again; without it Pass() would be
        // ignored, as just seen.
        segment.object().setActive(false);
        segment.object().setActive(true);
        segment.Pass();
        // The first pass left the direction alone, so pass 2 drives back, 3 forward again, and
        // pass 6 ends driving back.
        forward = !forward;
        EXPECT_EQ(shop.collBoxes, pass);
        EXPECT_EQ(shop.forward, forward) << pass;
    }
}

TEST_F(Briefing, TheFeeMustBeExceededToFight) {
    Progress::shop().ArenaNumber = 2;
    Progress::shop().currency = 750;
    ArenaBriefingWindow& briefing = openBriefing();
    EXPECT_EQ(briefing.MoneyForStart, 750);
    EXPECT_EQ(window->findChild("Panel/Bottom/Fee/Count")->get<zx::Text>()->text, "750");
    EXPECT_TRUE(shown("Panel/Bottom/Go"));
    EXPECT_TRUE(shown("Panel/Bottom/Fee"));
    // A leftover count, there to show that a successful start sets it back to 0.
    Progress::shop().collBoxes = 5;
    // Holding exactly the fee of 750 isn't enough: nothing is paid and no fight begins.
    briefing.GoPress();
    EXPECT_FALSE(Progress::shop().arena);
    EXPECT_EQ(Progress::shop().currency, 750);
    // One more than the fee is accepted and leaves 1.
    Progress::shop().currency = 751;
    briefing.GoPress();
    EXPECT_TRUE(Progress::shop().arena);
    EXPECT_EQ(Progress::shop().currency, 1);
    EXPECT_EQ(Progress::shop().collBoxes, 0);
    // The scene change is looked for only after a frame has run.
    engine.frame();
    EXPECT_TRUE(engine.scenes().isLoaded("5_2"));
}

TEST_F(Briefing, AfterAFightOnlyTheWayToTheMapShows) {
    // The flag that GoPress sets; a briefing opened with it on treats the fight as over.
    Progress::shop().arena = true;
    openBriefing();
    EXPECT_TRUE(shown("Panel/Bottom/Levels"));
    EXPECT_FALSE(shown("Panel/Bottom/Go"));
    EXPECT_FALSE(shown("Panel/Close"));
    EXPECT_FALSE(shown("Panel/Bottom/Fee"));
}

TEST_F(Briefing, AFinishedArenaOpenedFromTheMapHidesTheFight) {
    Progress::shop().ArenaNumber = 1;
    // Finished and already shown: boxes and parts are there at once, without the chests opening
    // again.
    Progress::shop().arena1fin = Progress::shop().arena1Show = true;
    openBriefing();
    EXPECT_FALSE(shown("Panel/Bottom/Go"));
    EXPECT_TRUE(shown("Panel/Close"));
    EXPECT_TRUE(shown("Panel/Board/Arena1/Boxes/Box2"));
    EXPECT_TRUE(shown("Panel/Parts1/Turbo"));
    EXPECT_FALSE(shown("Panel/Board/Arena2/Boxes/Box2"));
}

TEST_F(Briefing, ANewWinOpensItsChestsOneSecondApart) {
    Progress::shop().arena = true;
    // Finished but not yet shown, which is what starts the chests.
    Progress::shop().arena2fin = true;
    openBriefing();
    // Marked as shown on opening, before the first chest has given anything.
    EXPECT_TRUE(Progress::shop().arena2Show);
    EXPECT_FALSE(shown("Panel/Parts2/Jaw"));
    // Past the first second but short of the second, so one part is out and the next is not.
    engine.run(1.2);
    EXPECT_TRUE(shown("Panel/Parts2/Jaw")) << "the first chest has given its part";
    EXPECT_FALSE(shown("Panel/Parts2/Mouth"));
    // 5.2 seconds in all, enough for the four parts one second apart.
    engine.run(4);
    for (const char* part : {"Jaw", "Mouth", "Eye", "Brow"})
        EXPECT_TRUE(shown(std::string("Panel/Parts2/") + part)) << part;
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(shown("Panel/Board/Arena2/Boxes/Box" + std::to_string(k))) << k;
}

TEST_F(Briefing, TheThirdArenaGivesTheFifthCarOnceAndLaterOpeningsLeaveIt) {
    save::Shop& shop = Progress::shop();
    // The first two arenas are already settled, so the third win is the new one and completes the
    // set.
    shop.arena1fin = shop.arena1Show = shop.arena2fin = shop.arena2Show = true;
    shop.arena3fin = true;
    // The gadgets in the first car's slots are the ones the gift car is expected to carry.
    auto& first = shop.carData.Cars.list.front();
    // Guards the optional and the two indexes used next.
    ASSERT_TRUE(first.Slots && first.Slots->size() >= 2);
    (*first.Slots)[0].GadgetName = "Magnet";
    (*first.Slots)[1].GadgetName = "Shield";
    openBriefing();
    save::Shop::CarShop& car = car5();
    EXPECT_TRUE(car.IsBought);
    EXPECT_EQ(car.maximumSlots, 4);
    EXPECT_EQ(car.armorLevel, 3);
    EXPECT_EQ(car.turboLevel, 3);
    EXPECT_EQ(car.engineLevel, 3);
    ASSERT_TRUE(car.Slots && car.Slots->size() == 4);
    for (const auto& slot : *car.Slots) EXPECT_TRUE(slot.IsBought);
    EXPECT_EQ((*car.Slots)[0].GadgetName, "Magnet");
    EXPECT_EQ((*car.Slots)[1].GadgetName, "Shield");
    // This mark keeps a later opening from giving the car again.
    EXPECT_TRUE(shop.arena3Show);

    // The player changes the car in the garage; the next briefing keeps it so.
    (*car.Slots)[0].GadgetName = "Ram";
    // Below the 3 that came with the gift, so giving it a second time would show.
    car.armorLevel = 2;
    // The old window is gone after the frame, and openBriefing then points `window` at a new one.
    window->destroy();
    engine.frame();
    openBriefing();
    EXPECT_EQ((*car5().Slots)[0].GadgetName, "Ram");
    EXPECT_EQ(car5().armorLevel, 2);
}
