/*
 * Decides on enabling whether a daily reward is due, draws the page of day cards and pays the
 * reward into the save. The saved take date and day number drive it: onEnable reads them and
 * Collect moves them on. The collect button calls Collect directly, while the video path runs
 * through OnX2Click and afterVideo and ends in the same Collect with the doubling flag set. The
 * wrapper at the end is separate and hands the splash's shop request to the resources pane.
 */
#include "rewards/daily/daily_bonus_controller.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/selectable.h"
#include "rewards/daily/daily_bonus_day.h"
#include "services/adverts/advert_wrapper.h"

#include <cmath>

namespace game {

ZX_COMPONENT(DailyBonusController);
ZX_COMPONENT(DailyBonusWrapper);

namespace {

using Item = CraftSystemSettings::ItemType;

constexpr int kPageDays = 4;
/// Real seconds within which a second video request is a double tap.
constexpr double kVideoRepeat = 0.2;
/// Game seconds from a watched video to the doubled grant.
constexpr double kAfterVideo = 0.5;

struct DayReward {
    int rubies;
    std::vector<Item> materials;
};

DayReward rewardOf(int day) {
    switch (day) {
        case 1:
            return {200, {}};
        case 2:
            return {400, {}};
        case 3:
            return {500, {Item::Shoes, Item::Rope, Item::Screw, Item::Wire, Item::Metal}};
        case 4:
            return {750, {Item::Mazut, Item::Wrench, Item::Battery, Item::Cogwheels}};
        default:
            return {1000, {Item::Bulb, Item::Catalyst, Item::Microchip}};
    }
}

void redrawPanels() {
    ResourcesPaneMV::RubyAndFuelAct();
    ResourcesPanelMVForShop::RubyAndFuelAct();
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
}

}  // namespace

void DailyBonusController::fields(zx::Fields& f) {
    f("CloseBut", CloseBut)("CollectBut", CollectBut)("X2But", X2But)("ContainerObj", ContainerObj)(
        "Days", Days)("currentDay", currentDay);
}

// Integer division finds the page: days 1 to 4 give 1, and day 6 gives (6 - 1) / 4 * 4 + 1 = 5. A
// day below 1 counts as 1.
int DailyBonusController::pageStart(int day) {
    return (std::max(day, 1) - 1) / kPageDays * kPageDays + 1;
}

void DailyBonusController::onEnable() {
    save::Levels& levels = Progress::levels();
    const double elapsed = std::trunc(secondsSinceStart(levels.DailyTakeDate));
    // Day 1 is offered whatever the date says; from day 2 on, 86400 seconds must have passed since
    // the last take. This early return binds no buttons.
    if (elapsed < daySeconds && levels.DailyCurrentGetDay != 1) {
        if (ContainerObj) ContainerObj->setActive(false);
        _videoWached = false;
        return;
    }
    // After 100000 seconds the streak goes on, after 172800 it restarts. The reset must come
    // before currentDay is copied, or the cards would show the old day.
    if (elapsed > streakBreakSeconds) levels.DailyCurrentGetDay = 1;
    if (ContainerObj) ContainerObj->setActive(true);
    currentDay = levels.DailyCurrentGetDay;
    granted_ = false;
    bindings_.clear();
    bindings_.add(
        CloseBut, [this] { Close(); }, this);
    bindings_.add(
        CollectBut, [this] { Collect(); }, this);
    bindings_.add(
        X2But, [this] { OnX2Click(); }, this);
    drawCards();
    _videoWached = false;
}

void DailyBonusController::onDisable() {
    bindings_.clear();
}

void DailyBonusController::drawCards() {
    // With currentDay 6 the cards read 5 (checked), 6 (today), 7 and 8.
    const int first = pageStart(currentDay);
    for (size_t i = 0; i < Days.size(); ++i) {
        if (!Days[i]) continue;
        const int day = first + int(i);
        Days[i]->SetInfo(day, day < currentDay, day == currentDay);
    }
}

void DailyBonusController::Collect() {
    // The window pays one day per opening, whichever of collect and the video comes first.
    if (granted_) return;
    granted_ = true;
    Audio::PlayAsync("shop_purchase");
    save::Levels& levels = Progress::levels();
    save::Shop& shop = Progress::shop();
    const int m = _videoWached ? 2 : 1;
    // The reward is looked up before the day number goes up below. Day 3 after a video pays 2 *
    // 500 = 1000 rubies and two of each listed material.
    const DayReward reward = rewardOf(levels.DailyCurrentGetDay);
    shop.currency += reward.rubies * m;
    for (Item item : reward.materials)
        if (auto* material = shop.CraftItems[item]) material->count += m;
    redrawPanels();
    levels.DailyTakeDate = nowIsoText();
    ++levels.DailyCurrentGetDay;
    if (ContainerObj) ContainerObj->setActive(false);
}

void DailyBonusController::OnX2Click() {
    if (granted_) return;
    const double now = engine().time().unscaledTime();
    // dt starts at -1, meaning no request yet, so the first tap always passes.
    if (dt >= 0 && now - dt < kVideoRepeat) return;
    dt = now;
    zx::Ref<DailyBonusController> self(this);
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GetCoinsAndFuel",
        [self](bool rewarded) {
            if (rewarded && self) Game::instance().start(self->afterVideo());
        },
        [] {});
}

zx::Routine DailyBonusController::afterVideo() {
    zx::Ref<DailyBonusController> self(this);
    co_await zx::seconds(kAfterVideo);
    // The routine runs on Game and the controller may be gone after the wait, so self is tested
    // before a member is used.
    if (!self) co_return;
    Audio::Resume();
    Audio::ResumeBackgroundMusic();
    // The lambda captures nothing, so its coroutine may outlive the temporary lambda object.
    Game::instance().start([]() -> zx::Routine {
        co_await zx::nextFrame();
        Audio::Play("gui_shop_purchase_01_sn");
    }());
    // The flag must be set before Collect, which reads it for the multiplier. If the reward was
    // already collected during the wait, granted_ makes the call do nothing.
    self->_videoWached = true;
    self->Collect();
}

void DailyBonusController::Close() {
    if (ContainerObj) ContainerObj->setActive(false);
}

DailyBonusWrapper& DailyBonusWrapper::instance() {
    zx::SceneManager& scenes = zx::engine().scenes();
    if (DailyBonusWrapper* found = scenes.findComponent<DailyBonusWrapper>(true)) return *found;
    return scenes.persistent().create(objectName).add<DailyBonusWrapper>();
}

void DailyBonusWrapper::OnDailyBonusClosedAct() {
    start(waitASecond());
}

zx::Routine DailyBonusWrapper::waitASecond() {
    co_await zx::seconds(1);
}

void DailyBonusWrapper::OnSplashScreenOpenShopAct() {
    ResourcesPaneMV::OpenShopAct();
}

}  // namespace game
