// The fortune wheel: the weighted draw, where a spin comes to rest, the tickets it spends, the
// prizes it grants, the ticket purchase and the consolation's tickets.
#include "rewards/fortune/fortune.h"
#include "core/save/progress.h"
#include "platform/input/input.h"
#include "rewards/fortune/confirm_ticket_window.h"
#include "rewards/fortune/fortune_model.h"
#include "rewards/fortune/never_giveup_window.h"
#include "rewards_fixture.h"

#include <chrono>
#include <thread>

namespace game::testing {
namespace {

// Opens the wheel through its public entry point and counts in left how often the callback for
// leaving it runs.
struct FortuneTest : RewardsTest {
    FortuneModel& open(int tickets) {
        Progress::levels().tickets = tickets;
        Fortune::ShowWheel(tickets, [this] { ++left; });
        // The template is read on a worker thread.
        for (int i = 0; i < 400 && !Fortune::pInstance; ++i) {
            // Frames must keep running while the worker reads, so that the engine can bring the
            // window up. The wait is bounded: 400 passes of 5 ms give at least two seconds of real
            // time.
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        run(3);  // the entrance
        EXPECT_NE(Fortune::pInstance, nullptr);
        return *Fortune::pInstance;
    }
    // The instance pointer is static and would outlive this test's engine. If it stayed set, the
    // wait in the next test's open would end at once on an old window.
    ~FortuneTest() override { Fortune::pInstance = nullptr; }

    int left = 0;
};

TEST(FortuneDraw, TiesGoToTheLowerSector) {
    zx::Engine engine;
    zx::Object& o = engine.scenes().persistent().create("Wheel");
    FortuneBase& wheel = o.add<FortuneBase>();
    // The running sums are 1, 2 and 4. A draw of 0.25 gives 0.25 * 4 = 1, which ties with the
    // first sum and stays in sector 0, while 0.26 gives 1.04 and moves on to sector 1.
    wheel.weight = {1, 1, 2};
    struct Case {
        float r;
        int sector;
    };
    for (const Case c : {Case{0, 0}, {0.25f, 0}, {0.26f, 1}, {0.5f, 1}, {0.50001f, 2}, {1, 2}})
        EXPECT_EQ(wheel.sectorFor(c.r), c.sector) << c.r;
    wheel.weight = {0, 0, 0};
    // With nothing to draw from, the total is reported as -1 and not as 0.
    EXPECT_EQ(wheel.totalWeight(), -1);
    EXPECT_EQ(wheel.sectorFor(0.4f), 2) << "all weights 0: the last sector";
}

TEST_F(FortuneTest, ASpinSpendsATicketAndRestsOnTheDrawnSectorWithItsPrize) {
    FortuneModel& w = open(1);
    Fortune& wheel = *w.fortune;
    wheel.omission = 0;
    // Collects every sector reported, so the test can check both that the spin ended once and
    // where it ended.
    std::vector<int> ended;
    wheel.OnSpinEnded.add([&](int s) { ended.push_back(s); });
    Progress::shop().currency = 0;
    w.setRubinsCount(0);
    // A flick: the last drag step turned the pointer 30 degrees anticlockwise.
    wheel.tempAngle = wheel.getAngle() - 30;
    // The ticket is taken when the wheel starts, not when it stops: the save and the window both
    // read 0 while it is still turning.
    wheel.DoSpin();
    ASSERT_TRUE(wheel.spinning);
    EXPECT_EQ(Progress::levels().tickets, 0);
    EXPECT_EQ(w.ticketsCount(), 0);
    wheel.DoSpin();  // a second press while it turns does nothing
    run(5.2);
    ASSERT_EQ(ended.size(), 1u);
    const int sector = ended.front();
    const float n = float(wheel.weight.size());
    // Each sector spans 360 / n degrees from ZeroSectorAngle. With 8 sectors and a zero angle of
    // 0, sector 3 would rest at 135. The remainder keeps the angle below a full turn.
    const float rest = std::fmod(wheel.ZeroSectorAngle + 360 / n * float(sector), 360.0f);
    EXPECT_NEAR(wheel.CurrentAngle(), rest, 0.5f);
    const FortuneSector& prize = *wheel.sectors[size_t(sector)];
    const save::Shop& shop = Progress::shop();
    // The draw is random, so the check follows whichever prize came up. Rubies are compared with
    // the sector's own amount; each boost goes up by one from the zero of a new save.
    switch (prize.sectorType) {
        case FortuneSector::SectorType::rubins:
            EXPECT_EQ(shop.currency, prize.amount);
            break;
        case FortuneSector::SectorType::health:
            EXPECT_EQ(shop.healthBost, 1);
            break;
        case FortuneSector::SectorType::turbo:
            EXPECT_EQ(shop.turboBoost, 1);
            break;
        case FortuneSector::SectorType::resurrection:
            EXPECT_EQ(shop.restoreBoost, 1);
            break;
    }
    run(8);  // the prize's show
    EXPECT_FALSE(w.animating);
    // The single ticket went into this spin, so the wheel stays locked even after the show is
    // over.
    EXPECT_FALSE(wheel.canSpin) << "no tickets left";
    EXPECT_TRUE(w.blocker->activeSelf());
}

TEST_F(FortuneTest, ABoughtTicketCostsItsPriceAndUnlocksTheWheel) {
    Progress::shop().currency = 100;
    FortuneModel& w = open(0);
    EXPECT_FALSE(w.fortune->canSpin);
    EXPECT_TRUE(w.blocker->activeSelf());
    w.BuyTicket();
    frames(2);
    ASSERT_TRUE(Confirm_ticket_window::IsOpen());
    // The key is held over one frame before it is released, so the press is seen by the frame's
    // input handling.
    engine.system<zx::Input>().keyDown("Escape");
    frames(1);
    engine.system<zx::Input>().keyUp("Escape");
    frames(2);
    EXPECT_EQ(left, 0) << "the back key closes the dialog, not the wheel";
    EXPECT_FALSE(Confirm_ticket_window::IsOpen());
    EXPECT_EQ(Progress::levels().tickets, 0);
    // The dialog was dismissed without buying, so it has to be asked for again.
    w.BuyTicket();
    frames(2);
    auto* dialog = engine.scenes().findComponent<Confirm_ticket_window>(true);
    ASSERT_NE(dialog, nullptr);
    dialog->btn_yes->click();
    // A second yes before the next frame must not buy twice: one ticket is added and the price is
    // taken once.
    dialog->btn_yes->click();
    frames(2);
    EXPECT_EQ(Progress::levels().tickets, 1);
    EXPECT_EQ(Progress::shop().currency, 100 - w.TicketPrice);
    EXPECT_TRUE(w.fortune->canSpin);
    EXPECT_FALSE(w.blocker->activeSelf());
    run(1);
    w.HideWheel();
    // A repeated hide while the window is leaving must not call the callback again, so left ends
    // at 1.
    w.HideWheel();
    run(2);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(w.object().activeSelf());
}

// Both ways out call the callback, which brings closed to 2, but the tickets go from 0 to 3
// through the button and stay at 3 after a plain close.
TEST_F(FortuneTest, TheConsolationGivesThreeTicketsOnlyByItsButton) {
    int closed = 0;
    Progress::levels().tickets = 0;
    Never_giveup_window::Init([&] { ++closed; });
    frames(2);
    auto* w = engine.scenes().findComponent<Never_giveup_window>(true);
    ASSERT_NE(w, nullptr);
    w->btn_getit->click();
    frames(2);
    EXPECT_EQ(Progress::levels().tickets, 3);
    EXPECT_EQ(closed, 1);
    // Init is called afresh for the second way out, and the window is looked up again instead of
    // being reached through w.
    Never_giveup_window::Init([&] { ++closed; });
    frames(2);
    engine.scenes().findComponent<Never_giveup_window>(true)->btn_close->click();
    frames(2);
    EXPECT_EQ(Progress::levels().tickets, 3);
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace game::testing
