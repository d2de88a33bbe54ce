/*
 * Drives the scene through three phases. onStart fills the gauges, wires the buttons and opens the
 * boost offer; closing the offer leads to startRace, and the countdown's callback sets racing_,
 * which is what lets update move anything. Button callbacks only store state such as lean_ and
 * turboHeld_, and update applies it on the next frame. Purchases go through takeBoost, which
 * changes the saved shop, and then redraw the offer.
 */
#include "race/legacy/older_hud_scene.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/game/game_base.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widgets.h"
#include "race/hud/hud_pools.h"
#include "race/legacy/boost_timer.h"
#include "race/legacy/gui_boosters.h"
#include "race/legacy/gui_car_info_fields.h"
#include "race/legacy/gui_controlls.h"
#include "race/legacy/gui_pause.h"
#include "race/legacy/gui_position_bar.h"
#include "race/legacy/gui_start_couner.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(OlderHudScene);

void OlderHudScene::fields(zx::Fields& f) {
    f("boosters", boosters)("counter", counter)("info", info)("messenger", messenger)("bar", bar)(
        "pauseWindow", pauseWindow)("timer", timer)("tint", tint)("runner", runner)("rival", rival);
}

void OlderHudScene::onStart() {
    // The pause window's restart loads this scene again while the game is still paused, so the
    // pause has to be cleared here.
    GameBase::TogglePause(false);
    if (timer && tint) timer->Init(*tint);
    if (info) {
        info->ChangeHealthBar(health_);
        info->ChangeTurboBar(turbo_);
        info->ChangeBoostHealthBar(0);
        info->ChangeBoostTurboBar(0);
        info->ChangeRocketCount(bombs_);
        // With no current car the icon falls back to level 0.
        info->SetBombIcon(Progress::shop().Car() ? Progress::shop().Car()->weaponActLev : 0);
        info->RefreshRubiesLabel(0);
        info->CheckTickets(0);
    }
    if (messenger) {
        messenger->InitControlls([this] { lean_ = 1; }, [this] { lean_ = -1; },
                                 [this] { lean_ = 0; }, [this] { turboHeld_ = true; },
                                 [this] { turboHeld_ = false; },
                                 [this] {
                                     // Bombs are ignored until the countdown has ended and once
                                     // the count is 0, so bombs_ can't go negative.
                                     if (!racing_ || bombs_ == 0) return;
                                     info->ChangeRocketCount(--bombs_);
                                 },
                                 [this] { openPause(); });
        // The drive buttons stay hidden through the offer and the countdown; startRace shows them
        // again.
        messenger->Hide();
    }
    if (pauseWindow) pauseWindow->Hide();
    if (bar && runner) bar->SetProgressBar(*runner, 0, kLength);
    ThumbsPool::Init(20);
    if (bar && rival) bar->InitAIs(*rival);
    offerBoosts();
}

void OlderHudScene::offerBoosts() {
    Progress::Shop& shop = Progress::shop();
    // Without a booster panel nothing would ever call back, so the race starts directly.
    if (!boosters) {
        startRace();
        return;
    }
    boosters->ShowPreRaceBoosts(
        shop.currency, shop.turboBoost, kTurboPrice, true, [this] { buyTurbo(); }, shop.healthBost,
        kHealthPrice, kOfferSeconds, true, [this] { buyHealth(); },
        [this] {
            if (boosters->ShowAnim) boosters->ShowAnim->object().setActive(false);
            startRace();
        });
}

// Reads the shop afresh so the panel gets the balance and owned counts left after a purchase,
// along with the flags for what was already bought.
void OlderHudScene::refreshOffer() {
    const Progress::Shop& shop = Progress::shop();
    if (boosters)
        boosters->RefreshPreRaceBoosts(shop.currency, shop.turboBoost, kTurboPrice, true,
                                       turboBought_, shop.healthBost, kHealthPrice, true,
                                       healthBought_);
}

// An owned boost is used before rubies are spent. At a price of 200, owning 1 with 250 rubies
// leaves 0 owned and 250 rubies; owning 0 leaves 50 rubies. The owned argument refers to a field
// of the saved shop, so the decrement is part of what gets saved. A refusal changes nothing and
// skips the save.
bool OlderHudScene::takeBoost(int& owned, int price) {
    Progress::Shop& shop = Progress::shop();
    if (owned > 0) {
        --owned;
    } else if (shop.currency >= price) {
        shop.currency -= price;
        Audio::Play("boosters_purchase");
    } else {
        Audio::Play("boosters_denied");
        return false;
    }
    Progress::Save();
    return true;
}

void OlderHudScene::buyTurbo() {
    // The flag is tested first, so a second press returns before takeBoost can spend anything.
    if (turboBought_ || !takeBoost(Progress::shop().turboBoost, kTurboPrice)) return;
    turboBought_ = true;
    if (info) info->ChangeBoostTurboBar(0.5f);
    refreshOffer();
}

void OlderHudScene::buyHealth() {
    if (healthBought_ || !takeBoost(Progress::shop().healthBost, kHealthPrice)) return;
    healthBought_ = true;
    if (info) info->ChangeBoostHealthBar(0.5f);
    refreshOffer();
}

void OlderHudScene::startRace() {
    const Progress::Levels& levels = Progress::levels();
    // Levels are numbered through all packs, nine to a pack: pack 2, level 3 gives 18 + 3 - 9 =
    // 12.
    const int level = levels.active_pack * 9 + levels.active_level - 9;
    // Shared by both paths below: handed to the countdown as its callback, or called at once when
    // there is no counter.
    auto go = [this] {
        racing_ = true;
        if (messenger) messenger->Show();
        if (info)
            info->SetActiveRecharger(true, [this] {
                // The recharger adds a bomb only below 3, the number the race starts with.
                if (bombs_ < 3 && info) info->ChangeRocketCount(++bombs_);
            });
    };
    if (counter)
        counter->StartCounting(level, 3, go);
    else
        go();
}

void OlderHudScene::openPause() {
    if (!pauseWindow) return;
    GameBase::TogglePause(true);
    const Progress::Levels& levels = Progress::levels();
    // Undoes both halves of opening the window: hides it and lets the game run again.
    auto resume = [this] {
        pauseWindow->Hide();
        GameBase::TogglePause(false);
    };
    pauseWindow->Show(
        levels.active_pack * 9 + levels.active_level - 9, resume,
        [] { Game::LoadLevel("OlderHud", false); }, [] { Game::LoadLevel("Levels", false); },
        [] { Progress::settings().isSound = !Progress::settings().isSound; },
        [] { Progress::settings().isMusic = !Progress::settings().isMusic; },
        Progress::settings().isSound, Progress::settings().isMusic);
}

void OlderHudScene::update() {
    // Until racing_ is set the gauge, the runner and the rival all stand still.
    if (!racing_ || !runner) return;
    const float dt = engine().time().deltaTime();
    float speed = kSpeed;
    if (turboHeld_ && turbo_ > 0) {
        // Started only when t is not above zero, so holding the button doesn't restart the timer
        // on every frame.
        if (timer && timer->t <= 0) timer->StartTimer(kTurboSeconds, "turbo");
        // A full gauge drains in 4 seconds at 0.25 a second, and the max keeps the last frame from
        // going below 0.
        turbo_ = std::max(0.0f, turbo_ - dt * 0.25f);
        speed *= 2;
    } else {
        // Refilling is five times slower than draining: 20 seconds from empty to full.
        turbo_ = std::min(1.0f, turbo_ + dt * 0.05f);
    }
    if (info) info->ChangeTurboBar(turbo_);
    runner->setPosition(runner->position() + zx::Vec2(speed * dt, 0));
    // Leaning turns the runner by 90 a second, so the limit of 30 is reached from level in a third
    // of a second. With lean_ at 0 the angle stays where it was; nothing brings it back to level.
    runner->setLocalRotation(std::clamp(runner->localRotation() + lean_ * 90 * dt, -30.f, 30.f));
    // The rival keeps a steady 2.7 units a second against the runner's 3, or 6 under turbo.
    if (rival) rival->setPosition(rival->position() + zx::Vec2(kSpeed * 0.9f * dt, 0));
}

}  // namespace game
