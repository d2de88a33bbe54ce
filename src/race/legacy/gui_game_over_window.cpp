/*
 * Shows a lost race's numbers on the shared result window: Show stores them and opens it, the two
 * lose sounds play meanwhile, and after the open clip afterOpen counts collected, kills and their
 * plain sum.
 */
#include "race/legacy/gui_game_over_window.h"

#include "core/audio/audio.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(GUIGameOverWindow);

void GUIGameOverWindow::handlers(zx::Handlers& h) {
    h("OnRestart", [this] { OnRestart(); })("OnLevels", [this] { OnLevels(); })(
        "OnAchivements", [this] { OnAchivements(); })("OnShop", [this] { OnShop(); });
}

void GUIGameOverWindow::Init(Action onRestart, Action onLevels, Action onAchivements,
                             Action onShop) {
    onRestart_ = std::move(onRestart);
    onLevels_ = std::move(onLevels);
    onAchivements_ = std::move(onAchivements);
    onShop_ = std::move(onShop);
}

void GUIGameOverWindow::Show(int levelnum, int collect, int kill) {
    collect_ = collect;
    kill_ = kill;
    open(levelnum);
    start(loseSounds());
}

zx::Routine GUIGameOverWindow::loseSounds() {
    Audio::Play("gui_lose_screen");
    co_await zx::realSeconds(kSecondSoundSeconds);
    Audio::Play("gui_lose_sound2");
}

zx::Routine GUIGameOverWindow::afterOpen() {
    // Each count ends before the next begins, so 40 collected and 15 for kills take about three
    // seconds to reach the total of 55.
    co_await countTo(CollectedLabel, collect_);
    co_await countTo(KilledLabel, kill_);
    co_await countTo(TotalLabel, collect_ + kill_);
}

}  // namespace game
