// The older level galleries: what a level's click charges and loads, the first-level lessons'
// fuel test, and the canvas gallery's arrows after a car move.
#include "../../core/core_fixture.h"
#include "core/config/level_difficulty_manager.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "menus/legacy/level_gallery.h"
#include "menus/legacy/level_gallery_canvas.h"
#include "menus/legacy/level_icon_check.h"
#include "menus/legacy/tutorial_levels.h"
#include "menus/map/cell_container.h"
#include "platform/scene/object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "race/difficulty/level_difficulty_view.h"
#include "race/entrance/entrance_script.h"

#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// Starts races from the older galleries and checks the fuel left, the scenes loaded and the flag
// that says the race is already paid. The shared fixture registers empty scenes and resets fuel,
// and each derived fixture builds one kind of gallery on top. A meter of 50 and a race cost of 5
// underlie the expected numbers, such as 45 after one start. Starts are delayed, so tests step
// many frames before they look at the result. The icon tests leave fuel aside and follow the
// fading chains, the ticket badge and the swinging.
struct Galleries : CoreTest {
    Galleries() {
        smallCatalogue();
        fuelTuning();
        for (const char* name : {"Race", "1_1", "1_2", "Shop"})
            engine.scenes().addBuiltIn(name, [](zx::Scene&) { return true; });
        // The difficulty window's scene: its root and a view with no model.
        engine.scenes().addBuiltIn("levelSelect", [](zx::Scene& s) {
            // The gallery needs a view to find and to give its play callback to; without a model
            // the window does nothing further on its own.
            zx::Object& root = s.create("LevelDifficultRoot");
            root.addChild("Window").add<LevelDifficultyView>();
            return true;
        });
        GameEnergyLogic::Init();
        // A static flag outlives the test that set it, so it is cleared here; otherwise an earlier
        // paid race could make a later check pass.
        EntranceScript::FuelPaidBefore = false;
        engine.frame();
    }

    void setFuel(int units) {
        // AddFuel takes a change and not a level, so the difference is passed: from 50 to 4 it
        // adds -46.
        GameEnergyLogic::AddFuel(units - GameEnergyLogic::GetEnergy(), "test");
    }

    // Keeps the order of loading, which lets a test tell that the level's scene came after the
    // race scene.
    std::vector<std::string> loaded() {
        std::vector<std::string> names;
        for (zx::Scene* s : engine.scenes().loaded()) names.push_back(s->name());
        return names;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
};

// ---- the widget-kit gallery ----

struct WidgetGallery : Galleries {
    // Slot 0 stays empty so that the index is the level number.
    LevelIconCheck* icons[3] = {};

    void build() {
        Progress::levels().Pack(1).Level(2).isOpen = true;
        Progress::levels().active_pack = 1;
        // Level 2 is stored, so a click on icon 1 has to change active_level to be noticed.
        Progress::levels().active_level = 2;
        zx::Object& root = engine.scenes().active()->create("Root");
        root.setActive(false);
        auto& model = root.add<LevelGalleryModel>();
        auto& view = root.add<LevelGalleryView>();
        // The page is named after its pack and the icons after their level, so pack 1, level 2 is
        // "1" / "Icon_2".
        zx::Object& page = root.addChild("1");
        page.add<LevelPackCheck>();
        for (int l = 1; l <= 2; ++l) {
            zx::Object& o = page.addChild("Icon_" + std::to_string(l));
            icons[l] = &o.add<LevelIconCheck>();
            icons[l]->_number = l;
        }
        // The lists are indexed by pack number, so an empty entry fills place 0 and pack 1 sits at
        // index 1.
        model.levelPackCheck = {{}, page.get<LevelPackCheck>()->refAs<LevelPackCheck>()};
        view.OriginalPack = {{}, zx::Ref<zx::Object>(&page)};
        root.setActive(true);
        frames(5);
    }
};

TEST_F(WidgetGallery, AnOpenLevelPaysOneRaceAndLoadsTheRaceWithItsLevel) {
    build();
    icons[1]->OnClick();
    // The click does not load at once; these frames let the delay before the race run out.
    frames(120);
    // Comparing the whole list also proves that the gallery's scene is gone.
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Race", "1_1"}));
    // 50 units less the 5 of one race.
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 45);
    EXPECT_EQ(Progress::levels().active_level, 1);
    EXPECT_TRUE(EntranceScript::FuelPaidBefore) << "the race is not charged a second time";
}

TEST_F(WidgetGallery, TooLittleFuelOrAClosedLevelStartsNothing) {
    build();
    // One unit below the price of a race, the highest amount that must still be refused.
    setFuel(4);
    icons[1]->OnClick();
    frames(120);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 4);
    EXPECT_FALSE(engine.scenes().isLoaded("Race"));
    EXPECT_TRUE(engine.scenes().isLoaded("Shop")) << "the fuel window opens instead";

    // A full meter rules out fuel as the cause, so what stops this second click is the closed
    // level.
    setFuel(50);
    Progress::levels().Pack(1).Level(2).isOpen = false;
    icons[2]->OnClick();
    frames(120);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 50);
    EXPECT_FALSE(engine.scenes().isLoaded("Race"));
}

// ---- the canvas gallery's lesson ----

struct CanvasLesson : Galleries {
    LevelGalleryTutorial& build() {
        Progress::levels().active_pack = 1;
        Progress::levels().active_level = 1;
        zx::Object& o = engine.scenes().active()->create("Tutorial");
        auto& lesson = o.add<LevelGalleryTutorial>();
        frames(2);
        return lesson;
    }
};

TEST_F(CanvasLesson, ItStartsTheFirstRaceOnlyWithARacesFuel) {
    LevelGalleryTutorial& lesson = build();
    setFuel(3);
    lesson.AnimateFuelAndGo();
    frames(120);
    // A refused start must leave the lesson unclicked, or the second try below would be ignored.
    EXPECT_FALSE(lesson.Clicked) << "the lesson waits for fuel";
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 3);
    EXPECT_FALSE(engine.scenes().isLoaded("Race"));

    setFuel(20);
    lesson.AnimateFuelAndGo();
    // The repeated call comes before any frame has run. A second charge would leave 10 units
    // instead of 15.
    lesson.AnimateFuelAndGo();
    frames(120);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 15) << "paid once, however often tapped";
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Race", "1_1"}));
    EXPECT_EQ(engine.system<zx::SettingsStore>().getInt(kTutorialLevelsKey), 1);
}

// ---- the canvas gallery ----

struct CanvasGallery : Galleries {
    LevelGalleryCanvasView* view = nullptr;
    CellContainer* cells[3] = {};
    zx::Object* difficultyRow = nullptr;

    void build() {
        Progress::levels().Pack(1).Level(2).isOpen = true;
        Progress::levels().active_pack = 1;
        Progress::levels().active_level = 1;
        difficultyRow = &engine.scenes().active()->create("DifficultyRow");
        // The row stands outside the gallery's own tree, so the gallery has to look for it in the
        // scene when it starts.
        difficultyRow->add<LevelDifficultyContainer>();
        zx::Object& root = engine.scenes().active()->create("Gallery");
        root.setActive(false);
        root.add<zx::RectTransform>();
        view = &root.add<LevelGalleryCanvasView>();
        for (int l = 1; l <= 2; ++l) {
            zx::Object& o = root.addChild("Cell_1_" + std::to_string(l));
            o.add<zx::RectTransform>();
            cells[l] = &o.add<CellContainer>();
            // Pack is not set and keeps its default; the object's name carries both numbers.
            cells[l]->Level = l;
            cells[l]->button = o.add<zx::Button>().refAs<zx::Button>();
        }
        for (const char* name : {"Left", "Right"}) {
            zx::Object& o = root.addChild(name);
            auto b = o.add<zx::Button>().refAs<zx::Button>();
            (name[0] == 'L' ? view->btnLeft : view->btnRight) = b;
        }
        // Activated last, when the cells and both arrows are connected, so that the view starts
        // with a complete layout.
        root.setActive(true);
        frames(3);
    }
};

TEST_F(CanvasGallery, TheArrowsWorkAgainOnceTheCarHasMoved) {
    build();
    EXPECT_FALSE(difficultyRow->activeSelf()) << "a difficulty row left on the screen is hidden";
    // The stored level is 1, so choosing cell 2 makes the car move. The arrows must be usable
    // again after that move.
    cells[2]->OnButtonClick();
    frames(10);
    EXPECT_EQ(view->ActiveCell.get(), cells[2]);
    EXPECT_TRUE(view->btnLeft->interactable);
    EXPECT_TRUE(view->btnRight->interactable);
}

TEST_F(CanvasGallery, TheDifficultyWindowsPlayChargesTheRaceOnce) {
    build();
    cells[1]->OnButtonClick();
    frames(3);
    auto* window = engine.scenes().findComponent<LevelDifficultyView>(true);
    ASSERT_NE(window, nullptr);
    // Shows that the click led to the difficulty window and did not start the race directly.
    ASSERT_TRUE(cells[1]->IsShowDifficuldLevelPanel);
    // The window's play pays the race, then hands back to the gallery.
    GameEnergyLogic::GetFuelForRace();
    // The race was paid just above, so the gallery must load it without charging again: 50 - 5 =
    // 45, where a second charge would give 40.
    window->callbackOnPlayClick();
    frames(120);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 45);
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Race", "1_1"}));
    EXPECT_TRUE(EntranceScript::FuelPaidBefore);
}

}  // namespace

namespace {

// ---- the widget-kit gallery's icons ----

struct Icons : Galleries {
    /// An icon of `pack` with a chain object and a lamp, beside a view with one ticket badge;
    /// with `onCanvas`, all of them widgets laid out by the interface.
    LevelIconCheck& icon(int pack, bool onCanvas = false) {
        zx::Object& root = engine.scenes().active()->create("Root");
        root.setActive(false);
        if (onCanvas) {
            engine.system<zx::UiSystem>();
            root.add<zx::Canvas>();
        }
        // Adds a RectTransform just for the canvas variant, so one builder serves both plain
        // objects and laid-out widgets.
        const auto widget = [onCanvas](zx::Object& o) -> zx::Object& {
            if (onCanvas) o.add<zx::RectTransform>();
            return o;
        };
        widget(root);
        auto& view = root.add<LevelGalleryView>();
        zx::Object& badge = widget(root.addChild("Tickets_1"));
        badge.add<zx::Image>();
        badge.setActive(false);
        // The list starts at one box: its first entry is the badge for a count of 1, and a count
        // of 0 has no badge.
        view.tickets = {zx::Ref<zx::Object>(&badge)};
        zx::Object& page = widget(root.addChild(std::to_string(pack)));
        zx::Object& o = widget(page.addChild("Icon_1"));
        auto& icon = o.add<LevelIconCheck>();
        zx::Object& chains = widget(o.addChild("Chains"));
        icon.chainObject = zx::Ref<zx::Object>(&chains);
        // The image sits on the chain object itself, so its alpha shows the fade while the object
        // gives the place the badge is measured from.
        icon.chainSprite = chains.add<zx::Image>().refAs<zx::Image>();
        icon.spriteLamp = o.addChild("Lamp").add<zx::Image>().refAs<zx::Image>();
        root.setActive(true);
        return icon;
    }
};

TEST_F(Icons, AnOpenedLevelsChainsFadeThenItsBadgeComes) {
    LevelIconCheck& opened = icon(1);
    opened.SetState(true, true, 1);
    ASSERT_NE(opened.ticketsObject(), nullptr);
    // No frame has run yet, so the first step is taken inside SetState: 1 - 0.1 = 0.9.
    EXPECT_FLOAT_EQ(opened.chainSprite->color.a, 0.9f) << "0.1 a physics step";
    frames(60);
    // Repeated steps of 0.1 do not land exactly on zero in floating point, so a value slightly
    // below it is accepted.
    EXPECT_LE(opened.chainSprite->color.a, 0.0f);
    // The badge starts to appear after the chains are gone, so it needs a second stretch of frames
    // to become opaque.
    frames(60);
    EXPECT_FLOAT_EQ(opened.ticketsObject()->get<zx::Image>()->color.a, 1.0f);
}

TEST_F(Icons, TheBadgeStandsOverTheChainsOnceLaidOut) {
    LevelIconCheck& opened = icon(1, true);
    opened.SetState(true, false, 1);
    frames(3);
    ASSERT_NE(opened.ticketsObject(), nullptr);
    // Worked out after the frames, because the layout moves the chains too and an earlier position
    // would be out of date.
    const zx::Vec2 above =
        opened.chainObject->localPosition() + zx::Vec2(0, LevelIconCheck::badgeLift);
    EXPECT_EQ(opened.ticketsObject()->localPosition(), above);
}

TEST_F(Icons, AKnownOpenLevelShowsNoChainsAtOnceAndOnlyTheFirstPacksSwing) {
    struct Case {
        int pack;
        bool swings;
    };
    // Packs 2 and 3 lie on either side of the limit for swinging.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        LevelIconCheck& known = icon(c.pack);
        known.SetState(true, false, 0);
        EXPECT_EQ(known.chainSprite->color.a, 0.0f);
        EXPECT_EQ(known.ticketsObject(), nullptr) << "no boxes, no badge";
        known.StartRotation();
        frames(10);
        EXPECT_EQ(known.swinging(), c.swings) << "pack " << c.pack;
        EXPECT_EQ(known.spriteLamp->object().localRotation() != 0.0f, c.swings)
            << "pack " << c.pack;
        // Going up twice from the icon reaches the root. Destroying it and running a frame keeps
        // the next case from finding two objects named "Root"; the icon must not be used after
        // this.
        known.object().parent()->parent()->destroy();
        engine.frame();
    }
}

}  // namespace
