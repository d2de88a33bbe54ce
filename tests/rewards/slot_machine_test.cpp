// The slot machine: the draw and its weights, how a reel comes to rest, what a spin costs and
// pays (once, whatever is pressed meanwhile), a machine opened again, and the two timers.
#include "core/util/date_time.h"
#include "garage/garage_fixture.h"
#include "platform/storage/resources.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rewards/slots/slot_machine_camera_controller.h"
#include "rewards/slots/slot_machine_item.h"
#include "rewards/slots/timer_for_spins.h"

#include <array>

namespace game::testing {
namespace {

using Present = SlotMachinePresent::Present;

TEST(SlotDraw, LossesNeverLineUpAndWinsFollowTheWeights) {
    // A fixed seed gives the same draws on every run, so the tolerances below cannot fail by
    // chance from one run to the next.
    zx::Random random(7);
    const std::array<float, 4> weights = {0.5f, 0.3f, 0.2f, 0};
    std::vector<int> targets;
    std::array<int, 4> wins{};
    int losses = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        // The result says whether the draw won, and targets receives one symbol for each of the
        // three reels. The same vector is passed every time, so each draw must replace what the
        // last one left.
        if (SlotMachineCameraController::RozrahunikWins(0.5f, weights, 3, random, targets)) {
            ASSERT_TRUE(targets[0] == targets[1] && targets[1] == targets[2]);
            ++wins[size_t(targets[0])];
        } else {
            ++losses;
            // Two equal symbols are allowed in a loss; three are not, as the player would read
            // them as a win.
            ASSERT_FALSE(targets[0] == targets[1] && targets[1] == targets[2]);
        }
    }
    // The tolerance of 0.02 is 400 draws out of 20000. The shares below are taken of the wins
    // alone, about 10000 of them.
    EXPECT_NEAR(losses / double(kDraws), 0.5, 0.02);
    const int won = kDraws - losses;
    EXPECT_NEAR(wins[0] / double(won), 0.5, 0.02);
    EXPECT_NEAR(wins[1] / double(won), 0.3, 0.02);
    EXPECT_NEAR(wins[2] / double(won), 0.2, 0.02);
    EXPECT_EQ(wins[3], 0) << "a symbol of weight 0 is never won";

    // At the ends of the range chance plays no part: 0 wins every time and 1 loses every time.
    for (float loose : {0.0f, 1.0f})
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(
                SlotMachineCameraController::RozrahunikWins(loose, weights, 3, random, targets),
                loose == 0);
}

// The weights turn into bounds of 20, 50 and 100 on a scale of 0 to 100. A value on a bound
// belongs to the next symbol, so 20 gives symbol 1, and 100 lies past the last one and gives -1.
TEST(SlotDraw, TheCumulativeWeightsHaveHalfOpenBounds) {
    const std::array<float, 3> weights = {0.2f, 0.3f, 0.5f};
    struct Case {
        float x;
        int symbol;
    };
    for (const Case c :
         {Case{0, 0}, {19.99f, 0}, {20, 1}, {49.99f, 1}, {50, 2}, {99.9f, 2}, {100, -1}})
        EXPECT_EQ(SlotMachineCameraController::symbolAt(weights, c.x), c.symbol) << c.x;
}

TEST(SlotReel, AReelStopsOnItsTargetOnceItEntersTheWindow) {
    zx::Engine engine;
    zx::Object& reel = engine.scenes().persistent().create("Reel");
    auto& item = reel.add<SlotMachineItem>();
    for (int k = 0; k < 4; ++k) {
        zx::Object& s = reel.addChild("S" + std::to_string(k));
        item.types.emplace_back(&s.add<SlotMachinePresent>());
        // Each symbol's prize has the same number as its index, which lets the reel's reward be
        // compared with Present(1) later.
        item.types.back()->reward = Present(k);
    }
    constexpr float h = 100;
    // Symbols 0 to 3 start at -84, 16, 116 and 216, one height apart.
    for (int k = 0; k < 4; ++k) item.types[size_t(k)]->setHeight(16 + float(k - 1) * h);
    // The target (symbol 1) stands at 16: outside the window, so the reel moves on by 10.
    EXPECT_FALSE(item.tryStop(1));
    // Scrolling moves the symbols down: 16 becomes 6 and -84 becomes -94.
    item.scroll(10, h);
    EXPECT_FLOAT_EQ(item.types[1]->height(), 6);
    EXPECT_FLOAT_EQ(item.types[0]->height(), -94);
    // At 6 the target is inside the window, so the reel snaps it to exactly 0, stops turning and
    // takes its prize as the reward.
    ASSERT_TRUE(item.tryStop(1));
    EXPECT_FLOAT_EQ(item.types[1]->height(), 0);
    EXPECT_FALSE(item.isWheelTurning);
    EXPECT_EQ(item.reward, Present(1));
    // A symbol that falls below the bottom comes back over the top.
    item.scroll(130, h);
    // The snap moved symbol 0 by the same 6, from -94 to -100. Scrolling by 130 brings it to -230,
    // and the four symbol heights of the whole reel are then added, which gives 170.
    EXPECT_FLOAT_EQ(item.types[0]->height(), -230 + 4 * h);
}

// Drives the whole machine on top of the garage's fixture. The window is made once for each test
// and then switched on again, so a controller reference stays usable after a reopening.
struct SlotMachineTest : GarageTest {
    SlotMachineCameraController& open(int spins) {
        // The counter is set before the window appears, since the machine reads it while opening.
        Progress::shop().spins = spins;
        if (!window) {
            window = engine.system<zx::Resources>().instantiate("rewards/SlotMachine");
            if (!window) throw std::runtime_error("no slot machine template");
        } else {
            window->setActive(true);
        }
        run(0.6);  // the entrance
        return *window->get<SlotMachineCameraController>();
    }
    /// Makes every spin a win on `prize`.
    void rig(SlotMachineCameraController& m, Present prize) {
        // No draw loses, and just one symbol on each reel has any weight. The others are set to 0
        // each time, which also undoes the prize rigged before.
        m.probabilityOfLoose = 0;
        for (const auto& reel : m.items)
            for (const auto& symbol : reel->types)
                symbol->probability = symbol->reward == prize ? 1.0f : 0.0f;
    }
    bool turning(SlotMachineCameraController& m) {
        return std::any_of(m.items.begin(), m.items.end(),
                           [](const auto& r) { return r->isWheelTurning; });
    }
    // Adds up the amounts of one kind of inventory change since the test began, so a charge made
    // twice shows up as 2.
    int inventoryChanges(const std::string& kind) const {
        int n = 0;
        for (const auto& c : gevo->changes)
            if (c.kind == kind) n += c.amount;
        return n;
    }

    zx::Object* window = nullptr;
};

TEST_F(SlotMachineTest, ASpinIsChargedOnceAtTheStopAndAWinPaysOnce) {
    SlotMachineCameraController& m = open(1);
    rig(m, Present::BONUS_1000_RUBIES);
    Progress::shop().currency = 0;
    // The first press starts the reels and lowers the number on show, while the saved counter
    // still holds the spin.
    m.buttonSpin->click();
    EXPECT_TRUE(turning(m));
    EXPECT_EQ(m.CountS->text, "0") << "the count drops at the first press";
    EXPECT_EQ(Progress::shop().spins, 1) << "the counter at the second";
    run(0.5);
    m.OnButtonSpinClick();
    // The press before this one stops the reels and takes the spin. This one must take nothing
    // more, so the inventory shows a single unit spent.
    m.OnButtonSpinClick();  // pressed again while the reels stop
    run(0.5);
    EXPECT_EQ(Progress::shop().spins, 0);
    EXPECT_EQ(inventoryChanges("inventory-"), 1);
    run(4);
    EXPECT_FALSE(turning(m));
    // In a win all reels share one target, so the first reel's index is good for each of them, and
    // that symbol must rest at height 0.
    const int target = m.res_vupad[0];
    for (const auto& reel : m.items) EXPECT_FLOAT_EQ(reel->types[size_t(target)]->height(), 0);
    // The amount does not follow the number in the prize's name.
    EXPECT_EQ(Progress::shop().currency, 500) << "the top ruby prize pays 500";
    // One entry in the wallet's history proves a single payment, which the balance alone could
    // not.
    EXPECT_EQ(walletChanges(), std::vector<int>{500});
    // Presses during the prize and with no spins left start nothing and charge nothing.
    m.OnButtonSpinClick();
    run(5);
    m.OnButtonSpinClick();
    m.OnButtonSpinClick();
    run(3);
    EXPECT_FALSE(turning(m));
    EXPECT_EQ(Progress::shop().spins, 0);
    EXPECT_EQ(Progress::shop().currency, 500);
    EXPECT_TRUE(m.wintimer->activeSelf()) << "the purchase and the video are offered";
    EXPECT_FALSE(m.buttonSpin->interactable);
}

TEST_F(SlotMachineTest, PrizesGoWhereTheyBelong) {
    struct Case {
        Present prize;
        int rubies, bombs, hamsters, revives;
        const char* caption;
    };
    // The amounts come from the machine, not from the names: BONUS_300_RUBIES pays 250. BLUEPRINT
    // adds to none of the four counters and shows no caption.
    for (const Case c : {Case{Present::BONUS_100_RUBIES, 100, 0, 0, 0, "You win 100 rubies!"},
                         {Present::BONUS_300_RUBIES, 250, 0, 0, 0, "You win 250 rubies!"},
                         {Present::BOMBS, 0, 1, 0, 0, "You win a bomb!"},
                         {Present::TURBO_HAMSTER, 0, 0, 1, 0, "You win a turbo hamster!"},
                         {Present::HEAL, 0, 0, 0, 1, "You win a revive!"},
                         {Present::BLUEPRINT, 0, 0, 0, 0, nullptr}}) {
        SCOPED_TRACE(int(c.prize));
        save::Shop& shop = Progress::shop();
        // The rows share one save, so each starts from zero counters.
        shop.currency = shop.bombs = shop.hamsters = shop.rewive = 0;
        SlotMachineCameraController& m = open(1);
        rig(m, c.prize);
        m.OnButtonSpinClick();
        // The reels need to be turning before the second press can stop them.
        run(0.3);
        m.OnButtonSpinClick();
        run(3);
        EXPECT_EQ(shop.currency, c.rubies);
        EXPECT_EQ(shop.bombs, c.bombs);
        EXPECT_EQ(shop.hamsters, c.hamsters);
        EXPECT_EQ(shop.rewive, c.revives);
        const std::vector<zx::Ref<zx::Text>> captions = {m.bonusruby1, m.bonusruby2,  m.bonusruby3,
                                                         m.bonusfuel,  m.bonushomyak, m.bonusrevive,
                                                         m.bonusbomb};
        // Stays empty when no caption is active, which is what the row without a caption expects.
        std::string shown;
        for (const auto& t : captions)
            if (t->object().activeSelf()) shown = t->text;
        EXPECT_EQ(shown, c.caption ? c.caption : "");
        // Lets the prize's show finish before leaving.
        run(4);
        m.OnButtonExitClick();
        run(1);
        // The next row reopens this same window, so going on with one that is still open would
        // make its results meaningless.
        ASSERT_FALSE(window->activeSelf());
    }
}

TEST_F(SlotMachineTest, AMachineOpenedAgainTurnsAndALossPaysNothing) {
    SlotMachineCameraController& m = open(3);
    m.OnButtonExitClick();
    m.OnButtonExitClick();  // a second close while it folds away
    run(1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(SlotMachineCameraController::IsOpened);
    // The returned reference is not needed: the window object is reused, so m still refers to its
    // controller.
    open(3);
    m.probabilityOfLoose = 1;
    // Any change from this height shows that the reel moves. A machine that failed to set itself
    // up again would stand still here.
    const float before = m.items[0]->types[0]->height();
    m.buttonSpin->click();
    run(0.2);
    EXPECT_NE(m.items[0]->types[0]->height(), before) << "the reels turn after a reopening";
    EXPECT_FALSE(m.buttonExit->interactable) << "no leaving while the reels turn";
    m.buttonSpin->click();
    run(3);
    EXPECT_FALSE(turning(m));
    // Three spins less the one just used. A loss costs a spin just as a win does.
    EXPECT_EQ(Progress::shop().spins, 2);
    EXPECT_EQ(m.CountS->text, "2");
    m.OnButtonSpinClick();
    run(0.3);
    m.OnButtonSpinClick();
    run(3);
    EXPECT_EQ(m.CountS->text, "1");
    // The label has separate objects for one spin and for several, and exactly one of them is on.
    EXPECT_TRUE(m.CountSpin->object().activeSelf()) << "one spin left reads SPIN";
    EXPECT_FALSE(m.CountSpins->object().activeSelf());
    EXPECT_EQ(Progress::shop().currency, 0);
    // With a spin left and the reels at rest, both playing on and leaving are open again.
    EXPECT_TRUE(m.buttonSpin->interactable);
    EXPECT_TRUE(m.buttonExit->interactable);
}

TEST_F(SlotMachineTest, SpinsAreBoughtOrWatchedForOnlyWhenNoneAreLeft) {
    SlotMachineCameraController& m = open(0);
    // With no spins left nothing tells the player to pull the lever, which does nothing then.
    const auto readyShown = [&] { return m.megaSpin2->object().activeInHierarchy(); };
    EXPECT_FALSE(readyShown());
    // A price above zero is needed for the next step, where one ruby less than the price must be
    // too few.
    ASSERT_GT(m.PriceSpin, 0);
    EXPECT_EQ(m.pricespin->text, std::to_string(m.PriceSpin));
    Progress::shop().currency = m.PriceSpin - 1;
    m.buySpin->click();
    EXPECT_EQ(Progress::shop().spins, 0) << "too few rubies buy nothing";
    run(0.5);
    Progress::shop().currency = m.PriceSpin;
    m.buySpin->click();
    // The first click spends the whole balance. The second must neither add spins nor take the
    // balance below zero, and the wallet records one change.
    m.buySpin->click();
    EXPECT_EQ(Progress::shop().spins, m.CountsSpinruby);
    run(0.1);
    EXPECT_TRUE(readyShown());
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(walletChanges(), std::vector<int>{-m.PriceSpin});
    EXPECT_FALSE(Progress::shop().chekForTimerVideoSM) << "a purchase starts no cooldown";

    // Emptied again, because the video is offered when no spins are left.
    Progress::shop().spins = 0;
    run(0.1);
    m.spinForWatch->click();
    run(1);
    EXPECT_EQ(Progress::shop().spins, m.CountsSpinvideo);
    EXPECT_TRUE(Progress::shop().chekForTimerVideoSM);
    // The two grants are the only additions, so their sum also shows that neither was made twice.
    EXPECT_EQ(inventoryChanges("inventory+"), m.CountsSpinruby + m.CountsSpinvideo);
}

TEST_F(SlotMachineTest, TheTimersGrantFreeSpinsAndEndTheCooldown) {
    save::Shop& shop = Progress::shop();
    // Marks the spin timer as already running. This and the start time must be in the save before
    // the machine opens, as the grant is expected right at the opening.
    shop.chek = true;
    shop.startSpinTime = toLocalText(nowLocal() - 5 * 86400.0);  // days away
    SlotMachineCameraController& m = open(0);
    auto& spins = *window->get<TimerForSpins>();
    EXPECT_EQ(shop.spins, spins.spinsForTimer) << "an old start grants at once";
    EXPECT_FALSE(shop.chek);
    EXPECT_TRUE(m.buttonSpin->interactable);

    // Bought or won spins keep the timer waiting; an empty counter starts it.
    shop.spins = 2;
    run(0.2);
    EXPECT_EQ(shop.spins, 2);
    // Reaching zero is what starts the timer, and chek turns true to record it.
    shop.spins = 0;
    run(0.1);
    EXPECT_TRUE(shop.chek);
    const std::string& label = spins.SecondToSpin->text;
    // A few frames have passed since the start, so the label may show the full hour or already be
    // within its first minute.
    EXPECT_TRUE(label == "01:00:00" || label.rfind("00:59:", 0) == 0) << label;
    // Moves the clock to about a second before the end, where nothing may be granted yet. The step
    // of two seconds further on crosses it.
    engine.moveClock(double(spins.SecondTimeSpin) - 1);
    run(0.1);
    EXPECT_EQ(shop.spins, 0);
    engine.moveClock(2);
    run(0.1);
    EXPECT_EQ(shop.spins, spins.spinsForTimer);

    auto& video = *window->get<TimerForVideo>();
    // The flag says that a cooldown is running, and the call after it records when it began.
    shop.chekForTimerVideoSM = true;
    TimerForVideo::startTimerForVideo();
    run(0.1);
    EXPECT_FALSE(video.btnVideo->interactable);
    EXPECT_TRUE(video.SecondToTimer->object().activeSelf());
    // One second beyond the full wait. The flag must clear and the video button must work again
    // without the window being reopened.
    engine.moveClock(double(video.SecondTimeForVideo) + 1);
    run(0.1);
    EXPECT_FALSE(shop.chekForTimerVideoSM);
    EXPECT_TRUE(video.btnVideo->interactable);
}

}  // namespace
}  // namespace game::testing
