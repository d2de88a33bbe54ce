// The card game: three different prizes a deal, one pick paid once by take, the hour's cooldown
// with its countdown and video cuts, the idle marker, and closing only once the prize is taken.
#include "rewards/cards/pick_a_card.h"
#include "core/util/date_time.h"
#include "garage/shop/shop_button_notification.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "rewards_fixture.h"

#include <set>

namespace game::testing {
namespace {

using R = PickACard::Rewards;

struct CardsTest : RewardsTest {
    // The scene and its root object share one name, so sceneName serves for both loading and
    // finding.
    PickACard& open() {
        openAdditive(PickACard::sceneName);
        return *engine.scenes().find(PickACard::sceneName, true)->get<PickACard>();
    }
    bool shown(const zx::Ref<zx::Button>& b) { return b->object().activeSelf(); }
};

TEST_F(CardsTest, EveryDealHoldsThreeDifferentPrizesEachAsOften) {
    PickACard& w = open();
    // One counter for each prize, indexed by the prize's number, so the numbers must run from 0 to
    // rewardCount - 1.
    std::vector<int> counts(PickACard::rewardCount);
    constexpr int deals = 7000;
    for (int i = 0; i < deals; ++i) {
        w.SetItems();
        // A set drops duplicates, so a size of 3 proves that the three cards differ.
        std::set<R> dealt;
        for (const auto& card : w.listItems) {
            dealt.insert(card._rewards);
            ++counts[size_t(card._rewards)];
            EXPECT_TRUE(card.listObjsReward[size_t(card._rewards)]->activeSelf());
        }
        ASSERT_EQ(dealt.size(), 3u);
    }
    // Three of seven prizes are dealt each time, so each is expected 7000 * 3 / 7 = 3000 times.
    // The allowance is four times the square root of that, about 219 either way.
    const double expected = deals * 3.0 / 7;
    for (int c : counts) EXPECT_NEAR(c, expected, 4 * std::sqrt(expected));
    // Number 6 is the last prize, and 7, one past it, gives ruby1.
    EXPECT_EQ(PickACard::TakerRewards(6), R::turbox2);
    EXPECT_EQ(PickACard::TakerRewards(7), R::ruby1);
}

TEST_F(CardsTest, APickIsTakenOnceAndOnlyThenMayTheWindowClose) {
    PickACard& w = open();
    Progress::shop().currency = 0;
    // The dealt prize is overwritten before the pick, so the caption and the 250 rubies are known
    // in advance.
    w.listItems[1]._rewards = R::ruby2;
    w.listItems[1].btnClickItem->click();
    w.listItems[0].btnClickItem->click();  // the other cards are locked now
    EXPECT_EQ(w.txtRewardAndTimer->text, "REWARD : BONUS + 250 RUBIES");
    // A prize is still waiting, so Exit must leave the window on. The same call closes it at the
    // end, once the prize is taken.
    w.Exit();
    EXPECT_TRUE(w.animGlobal->getBool("is_ON"));
    EXPECT_FALSE(shown(w.btnTakeReward));
    // The take button appears a while after the pick, not with it.
    run(2.1);
    ASSERT_TRUE(shown(w.btnTakeReward));
    w.btnTakeReward->click();
    // A second take straight after the click must add nothing, so the total stays 250.
    w.TakeReward();
    EXPECT_EQ(Progress::shop().currency, 250);
    EXPECT_TRUE(w.cooldownRunning());
    run(1.6);
    for (const auto& card : w.listItems) EXPECT_FALSE(card.btnClickItem->interactable);
    // The hour has already been running for over a second, so the countdown has left 01:00:00. The
    // exact seconds are left out of the comparison.
    EXPECT_EQ(w.txtRewardAndTimer->text.substr(0, 6), "00:59:") << w.txtRewardAndTimer->text;
    w.Exit();
    EXPECT_FALSE(w.animGlobal->getBool("is_ON"));
}

TEST_F(CardsTest, EachPrizeGoesToItsCounter) {
    PickACard& w = open();
    save::Shop& shop = Progress::shop();
    // Rubies won here may buy something in the garage: its markers look again.
    int refreshes = 0, rechecks = 0;
    // The handlers capture local counters by reference while the events are static, so both are
    // removed by their ids before the test ends.
    const int refresh = ShopButton::RefreshMarkerAct.add([&] { ++refreshes; });
    const int recheck =
        ShopButtonNotification::OnRefreshExistingMarkersAct.add([&] { ++rechecks; });
    struct Case {
        R prize;
        int* counter;
        int by;
        bool rubies;
    };
    for (const Case c : {Case{R::ruby1, &shop.currency, 100, true},
                         {R::ruby3, &shop.currency, 500, true},
                         {R::revive, &shop.rewive, 1, false},
                         {R::bombx2, &shop.bombs, 1, false},
                         {R::turbox2, &shop.hamsters, 1, false}}) {
        // The earliest date stands for no cooldown. Without it the take in the previous row would
        // leave the cards locked for this one.
        shop.startTimerVideoPickACard = toLocalText(kMinDateTime);
        w.Init();
        w.listItems[0]._rewards = c.prize;
        const int before = *c.counter;
        // Cleared after Init, so that refreshes caused by the setup are not counted as the
        // prize's.
        refreshes = rechecks = 0;
        w.ClickItem(0);
        run(2.1);
        w.TakeReward();
        EXPECT_EQ(*c.counter, before + c.by) << int(c.prize);
        EXPECT_EQ(refreshes, c.rubies ? 1 : 0) << int(c.prize);
        EXPECT_EQ(rechecks, c.rubies ? 1 : 0) << int(c.prize);
    }
    ShopButton::RefreshMarkerAct.remove(refresh);
    ShopButtonNotification::OnRefreshExistingMarkersAct.remove(recheck);
}

TEST_F(CardsTest, TwoVideosEndAFreshCooldownAndTheCardsOpen) {
    HandVideos& net = videos();
    PickACard& w = open();
    // Picking and taking a prize is what starts the cooldown that the videos then cut.
    w.ClickItem(2);
    run(2.1);
    w.TakeReward();
    run(1);
    for (int i = 0; i < 2; ++i) {
        w.btnVideoTimerSkip->click();
        frames(2);
        watchVideo(net.shown.back());
        // The cut has to be applied before the skip button is pressed for the next video.
        run(1.5);
    }
    frames(2);
    EXPECT_FALSE(w.cooldownRunning());
    EXPECT_TRUE(isNoTimer(Progress::shop().startTimerVideoPickACard));
    for (const auto& card : w.listItems) EXPECT_TRUE(card.btnClickItem->interactable);
    EXPECT_FALSE(shown(w.btnVideoTimerSkip));
}

TEST_F(CardsTest, TheMarkerWaitsEightHoursAndAnUnreadableStampCountsAsLongAgo) {
    zx::Object& button = engine.scenes().active()->create("Cards");
    SMButton& sm = button.add<SMButton>();
    // The marker is attached by hand before any frame runs, as this button comes from no scene.
    sm.marker = zx::Ref<zx::Object>(&button.addChild("Marker"));
    struct Case {
        std::string stamp;
        bool marked;
    };
    // Eight hours are 28800 seconds, so 28801 is just past the wait and two hours fall well short.
    // The unreadable stamp must also log no error, because the fixture's destructor expects none.
    for (const Case& c : {Case{toLocalText(nowLocal() - 2 * 3600), false},
                          {toLocalText(nowLocal() - 28801), true},
                          {"not a time", true},
                          {toLocalText(kMinDateTime), true}}) {
        Progress::shop().startTimerVideoPickACard = c.stamp;
        // At 60 frames a second this is about a third of a second, which gives the button time to
        // look at the new stamp.
        frames(22);
        EXPECT_EQ(sm.marker->activeSelf(), c.marked) << c.stamp;
    }
}

}  // namespace
}  // namespace game::testing
