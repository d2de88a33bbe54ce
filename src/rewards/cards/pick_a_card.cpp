/*
 * Deals reward cards, lets the player pick one and pays it out, then holds the next pick back for
 * a cooldown. SetItems deals, ClickItem stores the choice in _rewardsWin, revealLater shows the
 * take button and TakeReward pays. picked_ is true between pick and take, and blocks a second
 * pick, a second payment and closing. The cooldown lives in the saved startTimerVideoPickACard:
 * TakeReward stamps it, a watched video moves it back and update clears it when the time is up.
 */
#include "rewards/cards/pick_a_card.h"

#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "core/util/utilities.h"
#include "garage/shop/shop_button_notification.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rewards/reward_text.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <utility>

namespace game {

ZX_COMPONENT(PickACard);
ZX_COMPONENT(SMButton);

namespace {

constexpr const char* kOn = "is_ON";
constexpr const char* kWin = "is_WIN";
constexpr const char* kInactive = "is_INACTIVE";
/// Real seconds the picked card shows alone before all faces turn up.
constexpr double kRevealDelay = 2.0;
/// Seconds from the take to the next deal.
constexpr float kRedealDelay = 0.5f;
/// The marker is tested every so many frames.
constexpr int kMarkerFrames = 20;

}  // namespace

void PickACard::Item::fields(zx::Fields& f) {
    f("id", id)("animItem", animItem)("btnClickItem", btnClickItem)(
        "listObjsReward", listObjsReward)("_rewards", _rewards);
}

void PickACard::fields(zx::Fields& f) {
    f("animGlobal", animGlobal)("btnExit", btnExit)("btnVideoTimerSkip", btnVideoTimerSkip)(
        "btnTakeReward", btnTakeReward)("txtPickACard", txtPickACard)("txtCongrats", txtCongrats)(
        "txtRewardAndTimer", txtRewardAndTimer)("listItems", listItems)(
        "timeForVideo", timeForVideo)("_resourcesPaneMV", _resourcesPaneMV);
}

void PickACard::handlers(zx::Handlers& h) {
    h("Show", [this] { Show(); });
}

void PickACard::show(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->object().setActive(on);
}

float PickACard::GetTimeLeft() const {
    const double left = timeForVideo - secondsSinceStart(Progress::shop().startTimerVideoPickACard);
    // With timeForVideo 600 and 450 seconds gone, 150 are left; after 700 the difference is -100
    // and is cut to 0.
    return float(std::max(0.0, left));
}

PickACard::Rewards PickACard::TakerRewards(int i) {
    // Numbers outside 1..6 fall back to ruby1, so the cast does not meet a value without a reward.
    return i >= 1 && i <= 6 ? Rewards(i) : Rewards::ruby1;
}

std::string PickACard::rewardLabel(Rewards r) {
    switch (r) {
        case Rewards::ruby1:
            // These amounts are repeated as numbers in TakeReward; change both together, or the
            // label and the payment part.
            return rewards::fillStars(rewards::textOf("BONUS + * RUBIES"), "100");
        case Rewards::ruby2:
            return rewards::fillStars(rewards::textOf("BONUS + * RUBIES"), "250");
        case Rewards::ruby3:
            return rewards::fillStars(rewards::textOf("BONUS + * RUBIES"), "500");
        case Rewards::revive:
            return rewards::textOf("REVIVE");
        case Rewards::fuel:
            return rewards::textOf("FUEL");
        case Rewards::bombx2:
            return rewards::textOf("BOMBS");
        case Rewards::turbox2:
            return rewards::textOf("TURBO");
    }
    return {};
}

void PickACard::onEnable() {
    // Clearing first keeps a second enable from binding the buttons twice. Init then deals anew,
    // so each enable starts with fresh cards.
    bindings_.clear();
    bindings_.add(
        btnExit, [this] { Exit(); }, this);
    bindings_.add(
        btnTakeReward, [this] { TakeReward(); }, this);
    bindings_.add(
        btnVideoTimerSkip, [this] { VideoTimerSkip(); }, this);
    Init();
}

void PickACard::onDisable() {
    bindings_.clear();
    cardBindings_.clear();
}

void PickACard::Show() {
    if (animGlobal) animGlobal->setBool(kOn, true);
    Init();
}

void PickACard::Init() {
    if (animGlobal) animGlobal->setBool(kOn, true);
    // A pick that was not taken is forgotten here, since the new deal replaces the card it came
    // from.
    picked_ = false;
    SetItems();
    show(btnTakeReward, false);
    if (btnExit) btnExit->interactable = true;
    if (txtCongrats) txtCongrats->object().setActive(false);
    const bool running = cooldownRunning();
    show(btnVideoTimerSkip, running);
    if (txtPickACard) txtPickACard->object().setActive(!running);
}

void PickACard::setCards(std::string_view parameter, bool value) {
    for (Item& card : listItems)
        if (card.animItem) card.animItem->setBool(parameter, value);
}

void PickACard::lockCards(bool locked) {
    for (Item& card : listItems)
        if (card.btnClickItem) card.btnClickItem->interactable = !locked;
}

void PickACard::SetItems() {
    if (txtPickACard) txtPickACard->text = rewards::textOf("CHOOSE A CARD");
    if (txtRewardAndTimer) txtRewardAndTimer->text.clear();
    const bool running = cooldownRunning();
    // Both calls run with true and false alike, so a deal also undoes the look and lock left by an
    // earlier cooldown.
    setCards(kInactive, running);
    lockCards(running);
    if (running && txtPickACard) txtPickACard->text.clear();

    // Values of Rewards still to be dealt. A dealt value is erased, so random cards do not repeat
    // one another; pinned cards take nothing from the pool and their rewards can come up again.
    std::vector<int> pool = {0, 1, 2, 3, 4, 5, 6};
    zx::Random& random = engine().random();
    // Taking the list out with exchange leaves pinnedDeal empty, so it shapes this deal and the
    // next is random.
    const std::vector<Rewards> pinned = std::exchange(pinnedDeal, {});
    for (size_t i = 0; i < listItems.size(); ++i) {
        Item& card = listItems[i];
        if (i < pinned.size()) {
            card._rewards = pinned[i];
        } else {
            if (pool.empty()) break;
            const size_t at = size_t(random.range(0, int(pool.size())));
            card._rewards = Rewards(pool[at]);
            // The number drawn is a position, not a reward: after 2 is erased, position 2 holds
            // reward 3.
            pool.erase(pool.begin() + long(at));
        }
        for (const auto& icon : card.listObjsReward)
            if (icon) icon->setActive(false);
        // The reward's number is the icon's index, so listObjsReward must follow the order of
        // Rewards.
        const size_t shown = size_t(card._rewards);
        if (shown < card.listObjsReward.size() && card.listObjsReward[shown])
            card.listObjsReward[shown]->setActive(true);
    }
    bindCards();
}

void PickACard::bindCards() {
    // Every deal binds the cards again; without the clear a tap would call ClickItem once per
    // deal.
    cardBindings_.clear();
    for (size_t k = 0; k < listItems.size(); ++k)
        cardBindings_.add(
            listItems[k].btnClickItem, [this, k] { ClickItem(int(k)); }, this);
}

void PickACard::ClickItem(int k) {
    // One pick per deal: a second card tapped in the same frame picks nothing.
    if (picked_ || k < 0 || size_t(k) >= listItems.size() || cooldownRunning()) return;
    picked_ = true;
    Item& card = listItems[size_t(k)];
    _rewardsWin = card._rewards;
    if (txtPickACard) txtPickACard->text = rewards::textOf("YOU WON");
    if (card.animItem) {
        card.animItem->setBool(kWin, true);
        card.animItem->setBool(kOn, true);
    }
    lockCards(true);
    if (txtRewardAndTimer)
        txtRewardAndTimer->text = rewards::textOf("REWARD") + " : " + rewardLabel(_rewardsWin);
    if (btnExit) btnExit->interactable = false;
    start(revealLater());
}

zx::Routine PickACard::revealLater() {
    co_await zx::realSeconds(kRevealDelay);
    setCards(kWin, false);
    setCards(kOn, true);
    show(btnTakeReward, true);
}

void PickACard::TakeReward() {
    if (!picked_) return;
    // Cleared before anything is paid, so a second tap on the button stops at the check above.
    picked_ = false;
    save::Shop& shop = Progress::shop();
    // The cooldown counts from the take, not from the pick.
    shop.startTimerVideoPickACard = toLocalText(nowLocal());
    if (btnExit) btnExit->interactable = true;
    const auto rubies = [&shop](int amount, const char* reason) {
        shop.currency += amount;
        sdk::Gevo::OnWalletUpdate(amount, reason, 0);
        // The garage's markers follow the new balance.
        ShopButton::RefreshMarkerAct();
        ShopButtonNotification::OnRefreshExistingMarkersAct();
    };
    switch (_rewardsWin) {
        case Rewards::ruby1:
            rubies(100, "slot_machine_100_rubies");
            break;
        case Rewards::ruby2:
            rubies(250, "slot_machine_300_rubies");
            break;
        case Rewards::ruby3:
            rubies(500, "slot_machine_500_rubies");
            break;
        case Rewards::revive:
            ++shop.rewive;
            break;
        case Rewards::fuel:
            GameEnergyLogic::AddFuel(1, "slot_machine");
            break;
        case Rewards::bombx2:
            ++shop.bombs;
            break;
        case Rewards::turbox2:
            ++shop.hamsters;
            break;
    }
    show(btnTakeReward, false);
    show(btnVideoTimerSkip, true);
    if (!_resourcesPaneMV)
        _resourcesPaneMV =
            zx::Ref<ResourcesPaneMV>(engine().scenes().findComponent<ResourcesPaneMV>(false));
    if (_resourcesPaneMV) _resourcesPaneMV->RubyAndFuel();
    // The cards turn down now and get new rewards half a second later. With the cooldown running
    // by then, SetItems deals them locked and inactive.
    setCards(kWin, false);
    setCards(kOn, false);
    // The panel can be gone when the delay ends, so the callback holds a reference it can test
    // instead of this.
    zx::Ref<PickACard> self(this);
    Utilities::instance().RunAfterTime(kRedealDelay, [self] {
        if (self) self->SetItems();
    });
}

void PickACard::update() {
    if (cooldownRunning()) {
        show(btnVideoTimerSkip, true);
        if (txtPickACard) txtPickACard->text.clear();
        if (txtRewardAndTimer) txtRewardAndTimer->text = rewards::countdown(GetTimeLeft(), true);
        return;
    }
    // The minimum date stands for no cooldown. TimerReset writes it, so this fires on the first
    // frame after the time runs out and not again until another take.
    if (Progress::shop().startTimerVideoPickACard != toLocalText(kMinDateTime)) TimerReset();
}

// Unlocks the cards without dealing, as the deal was made after the take.
void PickACard::TimerReset() {
    Progress::shop().startTimerVideoPickACard = toLocalText(kMinDateTime);
    if (txtPickACard) txtPickACard->text = rewards::textOf("CHOOSE A CARD");
    lockCards(false);
    setCards(kInactive, false);
    show(btnVideoTimerSkip, false);
    if (txtRewardAndTimer) txtRewardAndTimer->text.clear();
}

void PickACard::VideoTimerSkip() {
    zx::Ref<PickACard> self(this);
    AdvertWrapper::instance().ShowGevoVideo(
        true, "Pick_a_card",
        [self](bool rewarded) {
            if (!rewarded) return;
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched,
                                       "pick_a_card");
            std::string& stamp = Progress::shop().startTimerVideoPickACard;
            // A start moved back by videoCut makes the elapsed time longer by that much, so
            // GetTimeLeft drops by the same amount. The unlocking is left to update.
            stamp = toLocalText(parseLocalText(stamp) - videoCut);
        },
        [] {});
}

void PickACard::Exit() {
    // Closing waits for a picked reward to be taken.
    if (picked_) return;
    setCards(kWin, false);
    setCards(kOn, false);
    if (animGlobal) animGlobal->setBool(kOn, false);
}

void SMButton::update() {
    // Calls 1 to 20 return here; the 21st makes the test and starts the count over.
    if (++i < kMarkerFrames + 1) return;
    i = 0;
    if (marker)
        marker->setActive(secondsSinceStart(Progress::shop().startTimerVideoPickACard) >
                          idleSeconds);
}

}  // namespace game
