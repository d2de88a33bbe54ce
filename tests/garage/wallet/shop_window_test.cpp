// The rubies-and-fuel window: opening on a tab, the free videos with their cooldowns and
// amounts, fuel packs for rubies, closing and the openers.
#include "../garage_fixture.h"
#include "core/config/price_config.h"
#include "core/game/quit_game.h"
#include "core/util/date_time.h"
#include "garage/wallet/get_coins_and_fuel_container.h"
#include "garage/wallet/levels_video_new.h"
#include "garage/wallet/shop_window_openers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace game::testing {
namespace {

// Exercises the shop window and the free-video buttons by tapping them, then running simulated
// time or moving the clock, and reads the outcome from the save, the fuel logic and the recorded
// wallet changes. The fixture fixes the prices before a window opens, so a gain of 20, 50 or 10
// tells which price was used. Balances are read before an action and compared after it, because
// prices and progress live in shared singletons. The button tests build a small screen of their
// own on top of the same prices and recorders.
struct ShopWindow : GarageTest {
    ShopWindow() {
        PriceConfig::Currency& c = PriceConfig::instance().currency;
        // Four different amounts make the choice visible: a fresh save is paid loc1, 20, while a
        // save with pack 4 open is paid loc4, 50.
        c.loc1 = 20, c.loc2 = 30, c.loc3 = 40, c.loc4 = 50, c.coinsPack1 = 50;
        PriceConfig::instance().energy.RestorVideoTimeFuel = 30;
    }
    /// Opens the window through the race flow's opener and lets its animation end.
    void open(bool coins) {
        GUI_shop::instance().ShowBuyCanvasWindow(coins);
        run(0.7);
    }
    bool opened() { return engine.scenes().isLoaded("Shop"); }
    zx::Object& freeRubies() { return at("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Video"); }
    zx::Object& freeFuel() { return at("ShopCanvasWindows/Window/Body/Fuel/FreeFuel/Video"); }
    // Does not check that the button is enabled, so tests also use it on a locked button to show
    // that the tap brings nothing.
    void watch(zx::Object& button) {
        tap(button);
        run(1.0);  // the advert's overlay and the delay of its reward
    }
};

TEST_F(ShopWindow, OpensOnTheAskedTabAndClosesItsScene) {
    open(false);
    // Stops the test here on failure, since the lookups below need the objects of the loaded
    // scene.
    ASSERT_TRUE(opened());
    EXPECT_TRUE(ShopWindowView::IsOpened);
    EXPECT_TRUE(at("ShopCanvasWindows/Window/Body/Fuel").activeSelf());
    EXPECT_FALSE(at("ShopCanvasWindows/Window/Body/Rubies").activeSelf());

    tap(at("ShopCanvasWindows/Window/Tabs/RubiesTab"));
    EXPECT_TRUE(at("ShopCanvasWindows/Window/Body/Rubies").activeSelf());
    // With no further pack open the amount is loc1, hence "+20".
    EXPECT_EQ(get<zx::Text>("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Amount").text, "+20");

    tap(at("ShopCanvasWindows/Window/Close"));
    // Closing takes time as well, so the scene and the flag are checked after the run and not
    // straight after the tap.
    run(0.7);
    EXPECT_FALSE(opened());
    EXPECT_FALSE(ShopWindowView::IsOpened);
    open(true);
    EXPECT_TRUE(opened()) << "a later request loads the window afresh";
}

TEST_F(ShopWindow, TwoQuickRequestsOpenOneWindow) {
    // No time runs between the two calls, so the second request arrives while the first is still
    // under way. A check that looked just for a finished window would let both through.
    GUI_shop::instance().ShowBuyCanvasWindow(false);
    GUI_shop::instance().ShowBuyCanvasWindow(false);
    run(0.7);
    EXPECT_EQ(engine.scenes().findComponents<ShopWindowView>().size(), 1u);
}

TEST_F(ShopWindow, EveryThirdRubiesVideoStartsTheCooldownAndTheWalletMirrorsWhatWasAdded) {
    Progress::levels().Pack(4).Level(1).isOpen = true;  // loc4, whatever packs 2 and 3 say
    open(true);
    const int before = Progress::shop().currency;
    watch(freeRubies());
    watch(freeRubies());
    EXPECT_EQ(Progress::shop().currency, before + 100);
    EXPECT_TRUE(
        get<zx::Button>("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Video").interactable);
    // Each video leaves an entry of its own; one joined entry of 100 would fail.
    EXPECT_EQ(walletChanges(), (std::vector<int>{50, 50}));

    // The third video is still paid, 3 * 50 = 150 in all, and the lock comes after it.
    watch(freeRubies());
    EXPECT_EQ(Progress::shop().currency, before + 150);
    EXPECT_FALSE(
        get<zx::Button>("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Video").interactable);
    watch(freeRubies());
    EXPECT_EQ(Progress::shop().currency, before + 150) << "no video during the cooldown";
    // Gives the timer a moment to be written. The seconds depend on how long the test has run, so
    // the comparison stops after the minutes of a one-hour wait.
    run(0.1);
    EXPECT_EQ(
        get<zx::Text>("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Timer").text.substr(0, 3),
        "59:");

    // One second past the hour. The short run after it lets the window notice the new time and
    // free the button.
    engine.moveClock(3601);
    run(0.1);
    EXPECT_TRUE(
        get<zx::Button>("ShopCanvasWindows/Window/Body/Rubies/FreeRubies/Video").interactable);
}

TEST_F(ShopWindow, AFuelVideoGivesOneUnitAndStartsItsCooldownAndAFullMeterShowsFull) {
    // Makes room in the meter first, so that a gain of one unit can show.
    GameEnergyLogic::AddFuel(-20, "race");
    const int before = GameEnergyLogic::GetEnergy();
    open(false);
    watch(freeFuel());
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), before + 1);
    EXPECT_FALSE(get<zx::Button>("ShopCanvasWindows/Window/Body/Fuel/FreeFuel/Video").interactable);
    watch(freeFuel());
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), before + 1);

    // Fills the meter and also lets the cooldown pass, so the state seen below comes from the full
    // meter and not from a wait still running.
    GameEnergyLogic::AddFuel(100, "");
    engine.moveClock(31 * 60);
    run(0.2);
    auto& cell = get<GetCoinsAndFuelContainer>("ShopCanvasWindows/Window/Body/Fuel/FreeFuel");
    EXPECT_EQ(cell.state, GetCoinsAndFuelContainer::State::Max);
    EXPECT_TRUE(at("ShopCanvasWindows/Window/Body/Fuel/Meter/Full").activeSelf());
}

TEST_F(ShopWindow, AVideoThatDoesNotPayGrantsNothing) {
    videos->pays = false;
    open(true);
    const int before = Progress::shop().currency;
    watch(freeRubies());
    EXPECT_EQ(Progress::shop().currency, before);
    // An unpaid video must not count towards the three that start the cooldown.
    EXPECT_EQ(Progress::shop().freeCoinsAdvertCounter, 0);
}

TEST_F(ShopWindow, InfiniteFuelEndsInTheFullDisplayWithNoFuelVideo) {
    Progress::gameEnergy().isInfinite = true;
    open(false);
    EXPECT_FALSE(freeFuel().activeSelf());
    EXPECT_TRUE(at("ShopCanvasWindows/Window/Body/Fuel/FreeFuel/Bought").activeSelf());
    EXPECT_TRUE(at("ShopCanvasWindows/Window/Body/Fuel/Meter/Infinite").activeSelf());
}

TEST_F(ShopWindow, AFuelPackCostsItsPriceExactlyOrNothing) {
    open(false);
    // Buying through the model tests the rule itself, without a button that might be disabled.
    // Index 0 picks the price and the amount of the same pack.
    ShopWindowModel& model = *GUI_shop::instance()._shopWindowModel;
    const int price = GameEnergyLogic::Prices()[0];
    // One ruby short must change nothing; the exact price must pass and leave 0, which pins the
    // comparison at its edge.
    Progress::shop().currency = price - 1;
    const int fuel = GameEnergyLogic::GetEnergy();
    EXPECT_FALSE(model.AddFuelForCoins(0));
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), fuel);
    Progress::shop().currency = price;
    EXPECT_TRUE(model.AddFuelForCoins(0));
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), fuel + GameEnergyLogic::Values()[0]);
    // A single entry proves that the refused purchase recorded no change.
    EXPECT_EQ(walletChanges(), (std::vector<int>{-price}));
    const auto spend = std::find_if(gevo->changes.begin(), gevo->changes.end(),
                                    [](const auto& c) { return c.kind == "wallet-"; });
    ASSERT_NE(spend, gevo->changes.end());
    // The reason counts packs from one, so index 0 is reported as "fuel_pack_1".
    EXPECT_EQ(spend->reason, "fuel_pack_1");
}

TEST_F(ShopWindow, TheBackKeyClosesTheWindow) {
    open(true);
    QuitGame::OnQuitAction();
    run(0.7);
    EXPECT_FALSE(opened());
}

// ---- the free-video buttons of a screen ----

struct VideoButtons : ShopWindow {
    VideoButtons() {
        zx::Object& root = engine.scenes().active()->create("Videos");
        // The screen stays inactive while it is put together, so the component does not start
        // before its buttons, texts and prices are set.
        root.setActive(false);
        auto add = [&](const char* name) -> zx::Object& {
            // Each button gets a frame of its own, because a full meter hides the fuel button's
            // parent while a cooldown hides the button itself.
            zx::Object& frame = root.addChild(std::string(name) + "Frame");
            zx::Object& b = frame.addChild(name);
            b.add<zx::Button>();
            return b;
        };
        buttons = &root.add<LevelsVideoNew>();
        buttons->FuelBtn = add("Fuel").get<zx::Button>()->refAs<zx::Button>();
        buttons->CoinsBtn = add("Coins").get<zx::Button>()->refAs<zx::Button>();
        buttons->CoinsTimerText = root.addChild("CoinsTimer").add<zx::Text>().refAs<zx::Text>();
        buttons->FuelTimerText = root.addChild("FuelTimer").add<zx::Text>().refAs<zx::Text>();
        PriceConfig::instance().energy.fuelPack1 = 10;
        root.setActive(true);
    }
    bool shown(const zx::Ref<zx::Button>& b) { return b->object().activeSelf(); }
    LevelsVideoNew* buttons = nullptr;
};

TEST_F(VideoButtons, AFreshSaveShowsBothAndTheThirdRubiesVideoHidesItsButton) {
    EXPECT_TRUE(shown(buttons->CoinsBtn));
    EXPECT_TRUE(shown(buttons->FuelBtn));
    // The earliest date as the stored time means that no cooldown is running.
    EXPECT_EQ(Progress::shop().freeCoinsAdvertTime, toLocalText(kMinDateTime));
    const int before = Progress::shop().currency;
    for (int i = 0; i < 3; ++i) {
        buttons->CoinsBtn->click();
        run(1.0);
    }
    // Three videos at loc1: 3 * 20 = 60.
    EXPECT_EQ(Progress::shop().currency, before + 60);
    EXPECT_EQ(walletChanges(), (std::vector<int>{20, 20, 20}));
    EXPECT_FALSE(shown(buttons->CoinsBtn));
    EXPECT_EQ(buttons->CoinsTimerText->text.substr(0, 3), "59:");
    engine.moveClock(3600);
    run(1.2);
    EXPECT_TRUE(shown(buttons->CoinsBtn));
}

TEST_F(VideoButtons, EveryFuelVideoStartsTheCooldownAndAFullMeterHidesTheFrame) {
    run(0.1);
    EXPECT_FALSE(buttons->FuelBtn->object().parent()->activeSelf()) << "the meter starts full";
    // Taking 30 units leaves room for the 10 of fuelPack1, so the whole gain is seen below.
    GameEnergyLogic::AddFuel(-30, "race");
    run(0.1);
    EXPECT_TRUE(buttons->FuelBtn->object().parent()->activeSelf());
    const int before = GameEnergyLogic::GetEnergy();
    buttons->FuelBtn->click();
    run(1.0);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), before + 10);
    EXPECT_FALSE(shown(buttons->FuelBtn));
}

TEST_F(VideoButtons, TwoTapsWithinAFifthOfASecondAskForOneVideo) {
    buttons->CoinsBtn->click();
    buttons->CoinsBtn->click();
    // The wait comes after both clicks, long enough for a second advert to show up in the count if
    // it had been asked for.
    run(1.0);
    EXPECT_EQ(videos->shown, 1);
}

}  // namespace
}  // namespace game::testing
