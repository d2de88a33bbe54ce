// The level map: which cell is next to play and which shows the car, what a click starts, the
// daily bonus, the arena cells and where the strip is placed.
#include "../core/core_fixture.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "menus/map/cell_container.h"
#include "menus/map/cell_container_arena.h"
#include "menus/map/map_camera.h"
#include "menus/map/map_model.h"
#include "menus/map/map_view.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"

#include <array>
#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// Builds a map of four packs with nine levels each and checks how the save decides the look of its
// cells, what a click stores and loads, and when the daily bonus is due. openLevels prepares the
// save in play order, so openLevels(2, 5) opens pack 1 whole and levels 1 to 5 of pack 2. The save
// must be set before buildMap(), because the map reads it when it becomes active. Further tests
// cover the placing of the strip, an arena cell's unlock and the sequence on arrival.
void openLevels(int pack, int level) {
    for (int p = 1; p <= 4; ++p)
        for (int l = 1; l <= 9; ++l)
            if (p < pack || (p == pack && l <= level))
                Progress::levels().Pack(p).Level(l).isOpen = true;
}

// Clicks can load just the scenes registered here, so a test that starts another level needs its
// scene added to the list.
struct LevelMap : CoreTest {
    LevelMap() {
        smallCatalogue();
        fuelTuning();
        for (const char* name : {"Race", "1_1", "1_2", "2_5"})
            engine.scenes().addBuiltIn(name, [](zx::Scene&) { return true; });
        GameEnergyLogic::Init();
        engine.frame();
    }

    /// A map of all 36 cells, each with its marks, three star places and one car picture.
    MapView& buildMap() {
        zx::Object& root = engine.scenes().active()->create("Map");
        // The map wakes at the end, after the view has its model and all cells; woken earlier it
        // would work on an incomplete list.
        root.setActive(false);
        auto& view = root.add<MapView>();
        auto& model = root.add<MapModel>();
        view.model = model.refAs<MapModel>();
        // Cells are added pack by pack, the order that at() counts on.
        for (int p = 1; p <= 4; ++p)
            for (int l = 1; l <= 9; ++l)
                view.containers.push_back(cell(root, p, l).refAs<CellContainer>());
        root.setActive(true);
        return view;
    }

    CellContainer& cell(zx::Object& parent, int pack, int level) {
        zx::Object& o =
            parent.addChild("Cell_" + std::to_string(pack) + "_" + std::to_string(level));
        auto& c = o.add<CellContainer>();
        c.Pack = pack;
        c.Level = level;
        c.button = o.add<zx::Button>().refAs<zx::Button>();
        auto part = [&o](const char* name) { return zx::Ref<zx::Object>(&o.addChild(name)); };
        c.objLocked = part("Locked");
        c.objCompleted = part("Open");
        c.objActive = part("Active");
        c.objStars = part("Stars");
        c.starsNoActive = part("Plate");
        c.textLvl = part("Number");
        c.objCar = part("Car");
        for (int j = 0; j < 3; ++j) {
            // Several parts share a name, which does no harm because the cell reaches them through
            // these references and not by name.
            c.starsTopActive.push_back(part("Top"));
            c.starsBottomActive.push_back(part("Bottom"));
        }
        // The order matters to the car test, which reads index 0 as "Bettlee" and index 1 as
        // "Sportcar".
        c.cars = {{"Bettlee", {part("Bettlee")}}, {"Sportcar", {part("Sportcar")}}};
        return c;
    }

    static CellContainer& at(MapView& view, int pack, int level) {
        // Turns one-based numbers into a place in the list: pack 2, level 5 is (2 - 1) * 9 + 5 - 1
        // = 13.
        return *view.containers[size_t((pack - 1) * 9 + level - 1)];
    }
};

}  // namespace

TEST_F(LevelMap, TheNextLevelIsTheHighestOpenOneInPlayOrder) {
    struct Case {
        int openPack, openLevel;
        std::pair<int, int> next;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, {1, 1}}, {1, 4, {1, 4}}, {2, 9, {2, 9}}, {3, 1, {3, 1}}, {4, 9, {4, 9}}}) {
        // openLevels opens levels but never closes them, so without a reset the levels of an
        // earlier case would stay open.
        Progress::Reset();
        openLevels(c.openPack, c.openLevel);
        EXPECT_EQ(MapView::NextLevelToPlay(), c.next) << c.openPack << "_" << c.openLevel;
    }
}

TEST_F(LevelMap, ANewSaveShowsTheFirstCellActiveWithTheCar) {
    MapView& view = buildMap();
    CellContainer& first = at(view, 1, 1);
    EXPECT_EQ(first.state, CellContainer::State::Active);
    EXPECT_TRUE(first.objActive->activeSelf());
    EXPECT_TRUE(first.objCar->activeSelf());
    EXPECT_FALSE(first.textLvl->activeSelf()) << "the car stands where the number would be";
    EXPECT_EQ(view.activeCell.get(), &first);
    CellContainer& closed = at(view, 1, 2);
    EXPECT_EQ(closed.state, CellContainer::State::Closed);
    EXPECT_TRUE(closed.objLocked->activeSelf());
    EXPECT_FALSE(closed.objStars->activeSelf());
}

TEST_F(LevelMap, TheMapHearsOneFingerAtATimeWhileItIsUp) {
    // A reference to the live setting, so both checks below read its current value and not a copy.
    bool& multiTouch = engine.system<zx::Input>().multiTouchEnabled;
    MapView& view = buildMap();
    EXPECT_FALSE(multiTouch);
    // Hiding the map must give multi-touch back, since the setting belongs to the engine and
    // outlasts the map.
    view.object().setActive(false);
    EXPECT_TRUE(multiTouch) << "the race and the other screens hear every finger";
}

TEST_F(LevelMap, TheCarStaysOnTheStoredLevelAndTheGlowOnTheNextOne) {
    // Levels 1 to 5 are open and level 2 is stored, so the glow belongs to cell 5 and the car to
    // cell 2.
    openLevels(1, 5);
    Progress::levels().active_level = 2;
    Progress::levels().Pack(1).Level(2).stars = 2;
    MapView& view = buildMap();
    EXPECT_EQ(at(view, 1, 5).state, CellContainer::State::Active);
    EXPECT_FALSE(at(view, 1, 5).objCar->activeSelf());
    CellContainer& car = at(view, 1, 2);
    EXPECT_EQ(car.state, CellContainer::State::Available);
    EXPECT_TRUE(car.objCar->activeSelf());
    // Two stars of three, drawn above the car.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(car.starsTopActive[size_t(j)]->activeSelf(), j < 2) << j;
        EXPECT_FALSE(car.starsBottomActive[size_t(j)]->activeSelf()) << j;
    }
    EXPECT_TRUE(car.starsNoActive->activeSelf());
    Progress::levels().Pack(1).Level(3).stars = 1;
    // Without the car the stars use the bottom row and the number returns. One star lights the
    // first place and leaves the second dark.
    at(view, 1, 3).SetState(CellContainer::State::Available, 0, false, false);
    EXPECT_TRUE(at(view, 1, 3).starsBottomActive[0]->activeSelf());
    EXPECT_FALSE(at(view, 1, 3).starsBottomActive[1]->activeSelf());
    EXPECT_TRUE(at(view, 1, 3).textLvl->activeSelf());
}

TEST_F(LevelMap, AStoredLevelThatFitsNoCellLeavesTheSaveAndPlacesTheNextLevel) {
    openLevels(1, 3);
    // No cell has pack 9 or level 0. The map falls back to 1_3, the highest open level, shows no
    // car and must not write the fallback into the save.
    Progress::levels().active_pack = 9;
    Progress::levels().active_level = 0;
    MapView& view = buildMap();
    EXPECT_EQ(view.activeCell.get(), &at(view, 1, 3));
    for (const auto& c : view.containers) EXPECT_FALSE(c->objCar->activeSelf());
    EXPECT_EQ(Progress::levels().active_pack, 9);
    EXPECT_EQ(Progress::levels().active_level, 0);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(LevelMap, AnUnboughtCarStepsDownToTheNearestBoughtOne) {
    auto& cars = Progress::shop().carData.Cars;
    for (const char* name : {"BigFoot", "Tank", "Sportcar", "Bettlee"}) {
        // Adds a car when the save lacks it, so an existing entry is not doubled.
        if (!cars[name]) cars.Add(save::Shop::CarShop(name, 0));
        cars[name]->IsBought = std::string(name) == "Sportcar" || std::string(name) == "Bettlee";
    }
    Progress::shop().carData.CurrentCarName = "BigFoot";
    MapView& view = buildMap();
    // BigFoot and Tank are not bought, so the choice falls to Sportcar, though Bettlee is bought
    // as well. The new name is written to the save.
    EXPECT_EQ(Progress::shop().carData.CurrentCarName, "Sportcar");
    CellContainer& first = at(view, 1, 1);
    EXPECT_TRUE(first.cars[1].obj[0]->activeSelf());
    EXPECT_FALSE(first.cars[0].obj[0]->activeSelf());

    // A name the cars' order does not know has nothing to step down to: it stays in the save and
    // no picture is shown.
    cars.Add(save::Shop::CarShop("Ghost", 0));
    Progress::shop().carData.CurrentCarName = "Ghost";
    // The map is already built, so the cell is told directly to read the car again.
    first.SetCarType();
    EXPECT_EQ(Progress::shop().carData.CurrentCarName, "Ghost");
    EXPECT_FALSE(first.cars[0].obj[0]->activeSelf());
    EXPECT_FALSE(first.cars[1].obj[0]->activeSelf());
}

TEST_F(LevelMap, AnOpenCellStoresItsLevelAndLoadsTheRaceWithItsLevelOnTop) {
    openLevels(2, 5);
    MapView& view = buildMap();
    at(view, 1, 2).button->click();
    EXPECT_EQ(Progress::levels().active_pack, 1);
    EXPECT_EQ(Progress::levels().active_level, 2);
    EXPECT_TRUE(view.model->exited);
    EXPECT_FALSE(at(view, 2, 5).button->interactable) << "the cells stay locked during the load";
    // The scenes are loaded in the next frame, so this click falls between the start and the load,
    // where it could still overwrite the chosen level.
    at(view, 2, 5).button->click();
    EXPECT_EQ(Progress::levels().active_level, 2) << "a start under way ignores further clicks";
    engine.frame();
    std::vector<std::string> loaded;
    for (zx::Scene* s : engine.scenes().loaded()) loaded.push_back(s->name());
    // The race comes first and the level's scene is added to it; the map's scene is gone.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Race", "1_2"}));
    EXPECT_EQ(Progress::levels().curPack, 1);
}

TEST_F(LevelMap, AClosedCellOrTooLittleFuelStartsNothing) {
    openLevels(1, 3);
    MapView& view = buildMap();
    at(view, 2, 5).button->click();
    EXPECT_EQ(Progress::levels().active_level, 1);
    // A click on a closed cell still moves the model to that cell's pack, while the stored level
    // stays as it was.
    EXPECT_EQ(view.model->activePack, 2);

    // Leaves 50 - 48 = 2 units, less than the 5 a race costs.
    GameEnergyLogic::AddFuel(-48, "test");
    at(view, 1, 3).button->click();
    EXPECT_EQ(Progress::levels().active_level, 3) << "the chosen level stays stored";
    // The level is stored before fuel is tested, but a refusal must not mark the map as left or
    // keep its cells locked, or the player could not try again after refuelling.
    EXPECT_FALSE(view.model->exited);
    EXPECT_TRUE(at(view, 1, 3).button->interactable);
    engine.frame();
    EXPECT_FALSE(engine.scenes().isLoaded("Race"));
}

TEST_F(LevelMap, TheDailyBonusIsDueAfterAWholeDay) {
    // Any day but the first depends on the time since the last bonus, so the cases below start
    // from day 2.
    Progress::levels().DailyCurrentGetDay = 2;
    Progress::levels().DailyTakeDate = toLocalText(nowLocal());
    struct Case {
        double after;
        bool due;
    };
    // The limit is 86400 seconds and counts as due, one second less does not. The negative case
    // stands for a clock set back to before the last bonus.
    for (const Case& c :
         std::vector<Case>{{86399, false}, {86400, true}, {90000, true}, {-5, false}})
        EXPECT_EQ(MapView::IsDailyBonusDue(nowLocal() + c.after), c.due) << c.after;
    Progress::levels().DailyCurrentGetDay = 1;
    EXPECT_TRUE(MapView::IsDailyBonusDue(nowLocal() - 5))
        << "the first day opens it whatever the clock";
}

TEST_F(LevelMap, TheStripIsPlacedAroundTheActiveCell) {
    struct Case {
        float x;
        zx::Vec2 opening, later;
    };
    // At x = 1000 the opening place is 450 - 1000 = -550 and the later one -400 - 1000 = -1400. At
    // 300 the opening would be 150 and is held at 0. Near the ends the later place leaves that
    // formula: 2400 gives -2805 instead of -2800, and -10 gives -470 instead of -390.
    for (const Case& c : std::vector<Case>{{300, {0, 0}, {-700, -220}},
                                           {2400, {-1950, 0}, {-2805, -220}},
                                           {-10, {0, 0}, {-470, -220}},
                                           {1000, {-550, 0}, {-1400, -220}}}) {
        EXPECT_EQ(forMapPlacement(c.x), c.opening) << c.x;
        EXPECT_EQ(positionResetPlacement(c.x), c.later) << c.x;
    }
}

TEST_F(LevelMap, AnArenaOpensWithItsLevelAndPlaysItsUnlockOnce) {
    zx::Object& root = engine.scenes().active()->create("Arena");
    root.setActive(false);
    auto& arena = root.add<CellContainerArena>();
    arena.numberArena = 2;
    arena.openAfterlocation = 3;
    // Together with location 3 this means that opening level 3_1 is enough to open the arena.
    arena.openAfterlevel = 0;
    arena.go = root.add<zx::Button>().refAs<zx::Button>();
    arena.close = zx::Ref<zx::Object>(&root.addChild("Close"));
    arena.open = zx::Ref<zx::Object>(&root.addChild("Open"));
    arena.num = zx::Ref<zx::Object>(&root.addChild("Number"));
    arena.open->setActive(false);
    arena.num->setActive(false);
    // Neither the unlock nor the click may replace an odd value, so 7 must still be there at the
    // end.
    Progress::shop().activeCar = 7;  // fits no picture

    root.setActive(true);
    arena.go->click();
    EXPECT_TRUE(arena.close->activeSelf()) << "a closed arena keeps its look and its click";
    EXPECT_EQ(Progress::shop().ArenaNumber, 1);

    // The arena checks the save when it becomes active, so it is switched off and on around the
    // change.
    root.setActive(false);
    openLevels(3, 1);
    root.setActive(true);
    // The flag is set when the unlock begins, while the closed look is still up. An unlock cut
    // short therefore counts as shown.
    EXPECT_TRUE(Progress::shop().arenaAnim2Show);
    EXPECT_TRUE(arena.close->activeSelf());
    engine.run(11.2);
    EXPECT_FALSE(arena.close->activeSelf());
    EXPECT_TRUE(arena.open->activeSelf());

    // Puts back the closed look by hand, as a freshly loaded scene would have it, so the open look
    // seen next can come just from the stored flag.
    root.setActive(false);
    arena.open->setActive(false);
    arena.close->setActive(true);
    root.setActive(true);
    EXPECT_TRUE(arena.open->activeSelf()) << "the second time it is open at once";
    arena.go->click();
    EXPECT_EQ(Progress::shop().ArenaNumber, 2);
    EXPECT_EQ(Progress::shop().activeCar, 7);
}

TEST_F(LevelMap, ArrivalShowsTheLoadingPictureForThreeSecondsThenTheDailyBonusWhenDue) {
    // The scene creates an object of the same name, which is what the search for the overlay below
    // finds.
    engine.scenes().addBuiltIn("Preloader", [](zx::Scene& s) {
        s.create("Preloader");
        return true;
    });
    engine.scenes().addBuiltIn("DailyBonus", [](zx::Scene& s) {
        s.create("DailyBonus");
        return true;
    });
    struct Case {
        int day;
        double sinceLastBonus;
        bool opens;
    };
    // Day 1 is due with no time passed. On day 3 an hour is too short, and 90000 seconds is more
    // than the 86400 of a day.
    for (const Case& c : std::vector<Case>{{1, 0, true}, {3, 3600, false}, {3, 90000, true}}) {
        // Replaces the scene of the previous case, so its map does not take part in the next one.
        engine.scenes().load("Empty");
        engine.frame();
        Progress::levels().DailyCurrentGetDay = c.day;
        Progress::levels().DailyTakeDate = toLocalText(nowLocal() - c.sinceLastBonus);
        buildMap();
        engine.frame();
        engine.frame();
        zx::Object* overlay = engine.scenes().find("Preloader", true);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->activeInHierarchy());
        EXPECT_TRUE(Progress::shop().chekPreloader);
        // The two runs bracket the three seconds: still visible after 2.8, gone after 2.8 + 0.4 =
        // 3.2.
        engine.run(2.8);
        EXPECT_TRUE(overlay->activeInHierarchy()) << "about three seconds of game time";
        engine.run(0.4);
        EXPECT_FALSE(overlay->activeInHierarchy());
        EXPECT_TRUE(MapView::IsSet);
        // The bonus scene is requested when the picture goes away and needs one more frame to be
        // loaded.
        engine.frame();
        EXPECT_EQ(engine.scenes().isLoaded("DailyBonus"), c.opens)
            << c.day << " " << c.sinceLastBonus;
    }
}
