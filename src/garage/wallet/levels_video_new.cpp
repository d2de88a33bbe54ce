/*
 * Runs two rewarded-video buttons against cooldowns kept in the save as local time texts. Enabling
 * fills empty times, attaches the click listeners and either shows each button or starts its
 * countdown, which hides the button until no time is left. A press goes through request, which
 * asks for the video, and a watched one goes on to reward, which pays and starts a countdown when
 * a new cooldown begins. Fuel cools down after each video, rubies after every third.
 */
#include "garage/wallet/levels_video_new.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "garage/wallet/free_rewards.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/adverts/advert_wrapper.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace game {

namespace {

constexpr double kRequestGap = 0.2;  // real seconds

// A time of the last video later than now (a clock moved back) leaves no time to wait, as in the
// rubies-and-fuel window.
int secondsLeft(double cooldown, const std::string& since) {
    const double elapsed = FreeRewards::secondsSince(since);
    if (elapsed < 0) return 0;
    // Whole elapsed seconds count: a cooldown of 3599 with 10.7 elapsed leaves 3589. A very old
    // time gives a remainder below the range of int, so it is clamped before the cast.
    const double left = cooldown - double(int64_t(elapsed));
    return int(std::clamp(left, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

void showButton(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->object().setActive(on);
}

// The sound name is taken by value, because the coroutine still needs it after the caller has
// returned.
zx::Routine playNextFrame(std::string sound) {
    co_await zx::nextFrame();
    Audio::PlayAsync(sound);
}

}  // namespace

void LevelsVideoNew::fields(zx::Fields& f) {
    f("FuelPrize", FuelPrize)("FuelBtn", FuelBtn)("CoinsBtn", CoinsBtn)("FuelButText", FuelButText)(
        "CoinsButText", CoinsButText)("FuelTimerText", FuelTimerText)("CoinsTimerText",
                                                                      CoinsTimerText);
}

int LevelsVideoNew::fuelSecondsLeft() {
    // Minutes become seconds, less one: 10 minutes give 599, so the text starts at "09:59".
    const double cooldown = PriceConfig::instance().energy.RestorVideoTimeFuel * 60.0 - 1;
    return secondsLeft(cooldown, Progress::shop().freeFuelAdvertTime);
}

int LevelsVideoNew::coinsSecondsLeft() {
    // At 3599 the text starts at "59:59"; a full 3600 would read "00:00", since the minutes wrap
    // at the hour.
    return secondsLeft(coinsCooldownLeft, Progress::shop().freeCoinsAdvertTime);
}

void LevelsVideoNew::onEnable() {
    Progress::Shop& shop = Progress::shop();
    // The earliest date makes the elapsed time huge, so a button without a recorded video is
    // available at once.
    if (shop.freeFuelAdvertTime.empty()) shop.freeFuelAdvertTime = toLocalText(kMinDateTime);
    if (shop.freeCoinsAdvertTime.empty()) shop.freeCoinsAdvertTime = toLocalText(kMinDateTime);
    FuelPrize = PriceConfig::instance().energy.fuelPack1;
    if (FuelBtn) fuelListener_ = FuelBtn->clicked.add([this] { PressFuel(); }, this);
    if (CoinsBtn) coinsListener_ = CoinsBtn->clicked.add([this] { PressCoins(); }, this);

    if (fuelSecondsLeft() <= 0)
        showButton(FuelBtn, true);
    else
        runCountdown(true);
    if (coinsSecondsLeft() <= 0)
        showButton(CoinsBtn, true);
    else
        runCountdown(false);
    // A counter at a multiple of 3, 0 included, starts the countdown even with no time left; its
    // first pass then shows the button again.
    if (shop.freeCoinsAdvertCounter % 3 == 0) runCountdown(false);
    if (shop.freeFuelAdvertCounter % 3 == 0) runCountdown(true);

    if (FuelButText)
        FuelButText->text = "+" + std::to_string(PriceConfig::instance().energy.fuelPack1);
    if (CoinsButText) CoinsButText->text = "+" + std::to_string(FreeRewards::rubies());
}

void LevelsVideoNew::onDisable() {
    _fuelTimer.stop();
    _coinsTimer.stop();
    _fuelTimer = {};
    _coinsTimer = {};
    if (FuelBtn) FuelBtn->clicked.remove(fuelListener_);
    if (CoinsBtn) CoinsBtn->clicked.remove(coinsListener_);
}

void LevelsVideoNew::CheckState() {
    // Disabling first removes the listeners and stops the timers, which onEnable would otherwise
    // add a second time.
    onDisable();
    onEnable();
}

void LevelsVideoNew::update() {
    // Only the parent frame is switched here, each frame; the button's own active flag belongs to
    // the countdown.
    const bool open = !GameEnergyLogic::isEnergyFull() && !Progress::gameEnergy().isInfinite;
    if (FuelBtn)
        if (zx::Object* frame = FuelBtn->object().parent()) frame->setActive(open);
}

void LevelsVideoNew::runCountdown(bool fuel) {
    showButton(fuel ? FuelBtn : CoinsBtn, false);
    (fuel ? _fuelTimer : _coinsTimer) = start(countdown(fuel));
}

zx::Routine LevelsVideoNew::countdown(bool fuel) {
    for (;;) {
        // Worked out from the wall clock on each pass, not counted down, so after a pause the text
        // jumps to the true remainder.
        const int left = fuel ? fuelSecondsLeft() : coinsSecondsLeft();
        if (left <= 0) {
            showButton(fuel ? FuelBtn : CoinsBtn, true);
            co_return;
        }
        if (const zx::Ref<zx::Text>& t = fuel ? FuelTimerText : CoinsTimerText; t)
            t->text = FreeRewards::clockMinutesSeconds(left);
        // One second of game time, so that the countdown stands still in a pause.
        for (float wait = 1; wait > 0; wait -= engine().time().deltaTime())
            co_await zx::nextFrame();
    }
}

void LevelsVideoNew::PressFuel() {
    request(true);
}

void LevelsVideoNew::PressCoins() {
    request(false);
}

void LevelsVideoNew::request(bool fuel) {
    const double now = engine().time().unscaledTime();
    // Both buttons share dt, and only an accepted press moves it: after one at 10.0, a press at
    // 10.1 is dropped and one at 10.3 passes. The negative start lets the first press through.
    if (dt >= 0 && now - dt < kRequestGap) return;
    dt = now;
    zx::Ref<LevelsVideoNew> self = refAs<LevelsVideoNew>();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GetCoinsAndFuel",
        [self, fuel](bool watched) {
            // The component may be gone when the video ends, so the reference is tested before
            // use.
            if (watched && self) self->reward(fuel);
        },
        [] {});
}

void LevelsVideoNew::reward(bool fuel) {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
    Game::instance().start(playNextFrame(fuel ? "fuel" : "gui_shop_purchase_01_sn"));
    Progress::Shop& shop = Progress::shop();
    if (fuel) {
        GameEnergyLogic::AddFuel(FuelPrize, "video");
        // The time must be saved before the countdown starts, which would otherwise read the old
        // one and show the button again.
        shop.freeFuelAdvertTime = toLocalText(nowLocal());
        runCountdown(true);
    } else {
        // The increment comes before the remainder: going from 2 to 3 starts the cooldown, from 3
        // to 4 does not. The rubies are paid either way.
        if (++shop.freeCoinsAdvertCounter % 3 == 0) {
            shop.freeCoinsAdvertTime = toLocalText(nowLocal());
            runCountdown(false);
        }
        const int amount = FreeRewards::rubies();
        shop.currency += amount;
        // The wallet mirrors the rubies that were added.
        sdk::Gevo::OnWalletUpdate(amount, "purchase_coins_pack_1", 0);
    }
    // Raised last, once the new fuel and rubies are in place.
    ResourcesPaneMV::RubyAndFuelAct();
    ResourcesPanelMVForShop::RubyAndFuelAct();
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
}

ZX_COMPONENT(LevelsVideoNew);

}  // namespace game
