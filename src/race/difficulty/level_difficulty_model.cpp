/*
 * Decides what the pre-race window's buttons do. Play checks the fuel, runs the fuel clip, pays
 * and then closes the view; close loads the map scene. Two flags, reset by Init() each time the
 * view is enabled, let just one of these happen per opening. Toggle clicks go straight back to the
 * view, which owns the toggles.
 */
#include "race/difficulty/level_difficulty_model.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/difficulty/level_difficulty_view.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

constexpr const char* kFuelClip = "fuel_an";

// Reads the digits at the start of the text and ignores what follows: "12/30" gives 12. Text that
// does not begin with a number leaves 0.
int numberIn(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void LevelDifficultyModel::fields(zx::Fields& f) {
    f("view", view)("clickedPlay", clickedPlay)("clickedExit", clickedExit)("levelName", levelName)(
        "panel", panel)("textAnim", textAnim)("id", id);
}

void LevelDifficultyModel::Init(LevelDifficultyView& v) {
    id = 0;
    clickedPlay = false;
    clickedExit = false;
    view = v.refAs<LevelDifficultyView>();
}

void LevelDifficultyModel::update() {
    if (zx::engine().system<zx::Input>().keyPressed("Escape")) OnButtonCloseClick();
}

void LevelDifficultyModel::OnToggleClicked(const zx::Button* button) {
    Audio::PlayAsync("gui_button_02_sn");
    if (view) view->EnableTogglesExcept(button);
}

void LevelDifficultyModel::OnButtonPlayClick() {
    zx::engine().time().setTimeScale(1);
    if (clickedPlay || clickedExit) return;
    // Too little fuel opens the shop and leaves both flags clear, so play can be pressed again
    // afterwards.
    if (!GameEnergyLogic::isEnoughForRace()) {
        GUI_shop::instance().ShowBuyCanvasWindow(false);
        return;
    }
    clickedPlay = true;
    // Play also sets the exit flag, so the close button or Escape cannot load the map while the
    // fuel clip runs.
    clickedExit = true;
    start(payAndGo());
}

zx::Routine LevelDifficultyModel::payAndGo() {
    const int cost = PriceConfig::instance().energy.eachStart;
    if (textAnim) textAnim->text = fmt::format("-{}", cost);
    zx::Ref<zx::Animation> anim = view ? view->fuelAnim : zx::Ref<zx::Animation>();
    if (anim) {
        anim->object().setActive(true);
        anim->play(kFuelClip);
    }
    // Changes only the number on screen: "20" with a cost of 5 becomes "15" as the clip starts.
    // The fuel itself is taken by GetFuelForRace() after the clip.
    if (view && view->textFuel)
        view->textFuel->text = std::to_string(numberIn(view->textFuel->text) - cost);
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
    Audio::PlayAsync("fuel-1");
    Audio::PlayAsync("gui_button_02_sn");
    GameEnergyLogic::GetFuelForRace();
    Progress::shop().isStart = false;
    // The play callback is handed to CloseWindow(), which runs it once the window's hide clips
    // have ended.
    if (view) view->CloseWindow(view->callbackOnPlayClick);
}

void LevelDifficultyModel::OnButtonCloseClick() {
    zx::engine().time().setTimeScale(1);
    Audio::PlayAsync("gui_button_02_sn");
    if (clickedPlay || clickedExit) return;
    clickedExit = true;
    Game::LoadLevel("Levels", false);
}

ZX_COMPONENT(LevelDifficultyModel);

}  // namespace game
