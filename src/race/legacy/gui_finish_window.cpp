/*
 * Runs the result screen of a won race on top of the shared result window. Show stores the numbers
 * and opens the window; when the open clip has ended, afterOpen counts them up one after another
 * and finishes with the total. Fireworks, cogs and the tutorial marks run beside that. Each button
 * handler ignores clicks during the fuel animation, stops the cogs, then hands its action to
 * startRace or leave.
 */
#include "race/legacy/gui_finish_window.h"

#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/pool/pool.h"
#include "platform/anim/tween_components.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "rewards/fortune/fortune_model.h"

#include <cmath>

namespace game {

ZX_COMPONENT(GUIFinishWindow);

void GUIFinishWindow::fields(zx::Fields& f) {
    GUIResultWindow::fields(f);
    f("BonusLabel", BonusLabel)("PercentLabel", PercentLabel)("BonusRow", BonusRow)("cogs", cogs)(
        "nextLevelThroughGallery", nextLevelThroughGallery);
}

void GUIFinishWindow::handlers(zx::Handlers& h) {
    h("OnNextLevel", [this] { OnNextLevel(); })("OnLevels", [this] { OnLevels(); })(
        "OnAchivements", [this] { OnAchivements(); })("OnShop", [this] { OnShop(); });
}

void GUIFinishWindow::Init(Action onNextLevel, Action onLevels, Action onAchivements,
                           Action onShop) {
    onNextLevel_ = std::move(onNextLevel);
    onLevels_ = std::move(onLevels);
    onAchivements_ = std::move(onAchivements);
    onShop_ = std::move(onShop);
}

void GUIFinishWindow::Show(int levelnum, int collect, int kill, int bonu,
                           bool _nextLevelThroughGallery) {
    // Stored before open(), because the routine started there ends in afterOpen, which reads them.
    collect_ = collect;
    kill_ = kill;
    bonus_ = bonu;
    nextLevelThroughGallery = _nextLevelThroughGallery;
    open(levelnum);
    for (const zx::Ref<zx::Text>& t : {BonusLabel, PercentLabel})
        if (t) t->text.clear();
    if (BonusRow) BonusRow->setActive(bonu > 0);
    Audio::Stop(SoundId{});
    turnCogs(true);
    if (Pool::exists()) start(fireworks());
}

zx::Routine GUIFinishWindow::afterOpen() {
    start(resultTutorials());
    co_await countTo(CollectedLabel, collect_);
    co_await countTo(KilledLabel, kill_);
    if (bonus_ > 0) co_await countTo(BonusLabel, bonus_);
    const std::optional<float> chosen = LevelDifficultySettings::instance().rubies.of(
        LevelDifficultyManager::instance().currentLevelDifficult());
    // With no percent for this difficulty the routine ends here, and the percent and total labels
    // stay blank as Show and open left them.
    if (!chosen) {
        zx::log::error("SenRaceLevelDifficuty ---- none");
        co_return;
    }
    const float percent = *chosen;
    if (PercentLabel) PercentLabel->text = "+" + std::to_string(int(percent)) + "%";
    const int sum = collect_ + kill_ + bonus_;
    // The extra is rounded down: 120 collected, 30 for kills and a bonus of 25 make 175, 15
    // percent of that is 26.25, and the label counts to 201.
    co_await countTo(TotalLabel, sum + int(std::floor(float(sum) / 100.0f * percent)));
}

zx::Routine GUIFinishWindow::fireworks() {
    Audio::PlayAsync("gui_win_salut");
    const zx::Vec2 at = object().position();
    for (int i = 0; i < kBursts; ++i) {
        for (Pool::Explosion kind : {Pool::Explosion::exp30, Pool::Explosion::exp31}) {
            const float dx = engine().cosmeticRandom().range(-kBurstHalfWidth, kBurstHalfWidth);
            const int dy = engine().cosmeticRandom().range(-5, 5);
            Pool::Animate(kind, at + zx::Vec2(dx, float(dy)), "GUI");
        }
        // Sixteen rounds of two explosions, 0.3 seconds apart, last about 4.8 seconds; real time
        // keeps them going after the opening has paused the game.
        co_await zx::realSeconds(kBurstSeconds);
    }
}

zx::Routine GUIFinishWindow::resultTutorials() {
    zx::SettingsStore& store = engine().system<zx::SettingsStore>();
    if (store.getInt("tutorial_result_fortune") != 0) co_return;
    // Set before the waits, so a later win does not start this again even if the window goes away
    // midway. The shop mark follows only after a FortuneModel has appeared in the scenes and gone
    // again.
    store.setInt("tutorial_result_fortune", 1);
    co_await zx::until(
        [this] { return engine().scenes().findComponent<FortuneModel>() != nullptr; });
    co_await zx::until(
        [this] { return engine().scenes().findComponent<FortuneModel>() == nullptr; });
    if (store.getInt("tutorial_result_shop") == 0) store.setInt("tutorial_result_shop", 1);
}

void GUIFinishWindow::turnCogs(bool on) {
    for (const zx::Ref<zx::PropertyTween>& cog : cogs) {
        if (!cog) continue;
        cog->setEnabled(on);
        if (on) cog->play();
    }
    if (on)
        cogSound_ = Audio::Play("gui_shop_cogweels_sn", 0.5f, true, false);
    else if (cogSound_)
        Audio::Stop(cogSound_);
    // Cleared so that onDestroy, coming after a button has already stopped the cogs, does not stop
    // the same sound a second time.
    if (!on) cogSound_.reset();
}

void GUIFinishWindow::OnNextLevel() {
    if (isFuelRunning) return;
    turnCogs(false);
    // Going through the gallery skips the fuel animation and runs the action at once.
    startRace(onNextLevel_, !nextLevelThroughGallery);
}

void GUIFinishWindow::OnLevels() {
    if (isFuelRunning) return;
    turnCogs(false);
    leave(onLevels_);
}

void GUIFinishWindow::OnAchivements() {
    if (isFuelRunning) return;
    turnCogs(false);
    leave(onAchivements_);
}

void GUIFinishWindow::OnShop() {
    if (isFuelRunning) return;
    turnCogs(false);
    leave(onShop_);
}

void GUIFinishWindow::onDestroy() {
    turnCogs(false);
}

}  // namespace game
