// The older win and lose windows as their scene builds them: the numbers they count up, the fuel
// animation that holds the other buttons, the fuel read-out, and the garage button's glow.
#include "../race_ui_fixture.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "garage/legacy/shop_settings.h"
#include "platform/ui/text.h"
#include "race/legacy/gui_finish_window.h"
#include "race/legacy/gui_game_over_window.h"
#include "race/legacy/shop_effect.h"

#include <cmath>

using namespace game;
using namespace game::testing;

namespace {

// Both windows are tested from one scene, and their level-list buttons count into the same levels
// variable. Tests therefore have to compare it with the presses made on either window.
struct OlderResults : RaceUiTest {
    void SetUp() override {
        Progress::setLevels({});
        Progress::setShop({});
        // Cleared here because the unlimited-fuel test sets it in the saved progress and fuel()
        // does not touch it.
        Progress::gameEnergy().isInfinite = false;
        // The win window adds the percent of the current difficulty, so the tests fix it to Hard
        // and read rubies.hard for the expected sum.
        LevelDifficultyManager::instance().setDirectly(LevelDifficult::Hard);
        open("OlderResults");
        fuel(20);
        finish = &get<GUIFinishWindow>("OlderResults/Finish");
        gameOver = &get<GUIGameOverWindow>("OlderResults/GameOver");
        finish->Init([this] { ++nexts; }, [this] { ++levels; }, {}, {});
        gameOver->Init([this] { ++restarts; }, [this] { ++levels; }, {}, {});
    }
    static void fuel(int units) {
        Progress::gameEnergy().energy = units;
        // A refill date of now means no elapsed time can add units to the amount set, and Reset
        // then makes the fuel logic start again from these values.
        Progress::gameEnergy().lastAddedDate = toFuelText(nowLocal());
        GameEnergyLogic::Reset();
    }
    std::string text(const std::string& path) { return get<zx::Text>(path).text; }
    GUIFinishWindow* finish = nullptr;
    GUIGameOverWindow* gameOver = nullptr;
    int nexts = 0, restarts = 0, levels = 0;
};

TEST_F(OlderResults, TheWinWindowCountsTheRubiesAndTheDifficultysPercentUp) {
    const float percent = LevelDifficultySettings::instance().rubies.hard;
    struct Case {
        int collect, kill, bonus;
    };
    // The window is shown twice without being rebuilt, so the second count must not carry on from
    // the first one's numbers. Its bonus of 0 must also hide the row that the first case showed.
    for (const Case c : {Case{40, 25, 12}, Case{7, 3, 0}}) {
        finish->Show(14, c.collect, c.kill, c.bonus, false);
        engine.run(6.0);
        const std::string w = "OlderResults/Finish/Window/";
        EXPECT_EQ(text(w + "Caption/Label"), "LEVEL 14");
        EXPECT_EQ(text(w + "Rows/Collected/Value"), std::to_string(c.collect));
        EXPECT_EQ(text(w + "Rows/Kills/Value"), std::to_string(c.kill));
        EXPECT_EQ(at(w + "Rows/Bonus").activeSelf(), c.bonus > 0);
        // The bonus is part of the base for the percent, and the extra is rounded down. The first
        // case has 40 + 25 + 12 = 77; a percent of 50, for example, would add 38 and not 38.5, for
        // a total of 115.
        const int sum = c.collect + c.kill + c.bonus;
        EXPECT_EQ(text(w + "Rows/Total/Value"),
                  std::to_string(sum + int(std::floor(float(sum) / 100.0f * percent))));
        EXPECT_EQ(text(w + "Rows/Total/Percent"), "+" + std::to_string(int(percent)) + "%");
        // Because the time scale is 0 here, whatever the window animates has to run on unscaled
        // time; on game time it would stand still too.
        EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the game stands still under the window";
    }
}

TEST_F(OlderResults, NextTakesTheFuelAnimationAndHoldsTheOtherButtonsMeanwhile) {
    finish->Show(3, 10, 5, 0, false);
    engine.run(5.0);
    const int before = GameEnergyLogic::GetEnergy();
    // The tap takes a race's 5 units off the displayed 20 straight away. Only the read-out
    // changes: the stored energy is compared with before further down.
    tap(at("OlderResults/Finish/Window/Buttons/Next"));
    EXPECT_EQ(text("OlderResults/Finish/Wallet/Fuel/Value"), "15") << "the next race's fuel leaves";
    // Levels is tapped during the animation. It must be ignored for good, so levels is still 0
    // after Next has run its action.
    tap(at("OlderResults/Finish/Window/Buttons/Levels"));
    engine.run(0.5);
    EXPECT_EQ(nexts + levels, 0);
    engine.run(1.2);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(levels, 0);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), before) << "the window takes no fuel itself";

    // Without a race's fuel, and on the way through the gallery, the action runs at once.
    fuel(2);
    // Two units are less than the 5 a race takes, so there is no animation to wait for. No frame
    // runs between the tap and its check, which proves the action is called inside the tap.
    gameOver->Show(3, 10, 5);
    engine.run(4.0);
    // The lose window shows the plain sum 10 + 5, with nothing added on top.
    EXPECT_EQ(text("OlderResults/GameOver/Window/Rows/Total/Value"), "15");
    tap(at("OlderResults/GameOver/Window/Buttons/Restart"));
    EXPECT_EQ(restarts, 1);
    // Restart held nothing back, so another button of the same window still works directly after
    // it.
    tap(at("OlderResults/GameOver/Window/Buttons/Levels"));
    EXPECT_EQ(levels, 1);
}

TEST_F(OlderResults, UnlimitedFuelShowsTheInfinityInPlaceOfTheNumber) {
    finish->Show(1, 1, 1, 0, false);
    engine.run(3.0);
    EXPECT_TRUE(at("OlderResults/Finish/Wallet/Fuel/Value").activeSelf());
    // The flag changes while the window is already open, so the read-out has to follow the saved
    // state frame by frame and not just when the window is shown.
    Progress::gameEnergy().isInfinite = true;
    frames(2);
    EXPECT_FALSE(at("OlderResults/Finish/Wallet/Fuel/Value").activeSelf());
    EXPECT_TRUE(at("OlderResults/Finish/Wallet/Fuel/Infinity").activeSelf());
}

TEST_F(OlderResults, TheGarageGlowsWhileSomethingThereIsAffordable) {
    ShopEffect& effect = get<ShopEffect>("OlderResults/Finish/Window/Buttons/Garage");
    const ShopSettings::ShopData data = ShopSettings::GetShopData();
    Progress::Shop::CarInfo& car = *Progress::shop().Car();
    struct Case {
        int rubies;
        bool allBought, allTop, lit;
    };
    // With no rubies nothing can be bought. The next two cases leave one kind of purchase each: a
    // gadget with all modules at the top, then an upgrade with all gadgets bought. In the last
    // there is plenty of money but nothing left to buy, so the button stays dark.
    for (const Case c :
         {Case{0, false, false, false}, Case{data.gadgetsPrices[0], false, true, true},
          Case{data.health[1], true, false, true}, Case{100000, true, true, false}}) {
        Progress::shop().currency = c.rubies;
        car.boughtGadgets.assign(5, c.allBought);
        // Level 5 is the top, so setting all five modules to it leaves no upgrade to pay for,
        // while 0 leaves all of them open.
        for (int* level : {&car.healthActLev, &car.turboActLev, &car.wheelsActLev,
                           &car.engineActLev, &car.weaponActLev})
            *level = c.allTop ? 5 : 0;
        // The glow is worked out on this call, so it has to come after the currency, gadgets and
        // levels of the case are written.
        effect.SetButton();
        EXPECT_EQ(at("OlderResults/Finish/Window/Buttons/Garage/Glow").activeSelf(), c.lit)
            << c.rubies << " rubies";
    }
}

}  // namespace
