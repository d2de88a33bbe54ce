/*
 * Ties the menu's buttons and toggles to the hooks of MenuLogic and shows the results on the
 * widgets and the settings board. Enabling it starts the loading routine, which ends in the same
 * handler as a tap on play. Start attaches the events before the base class pushes the saved state
 * into the toggles, and onDisable detaches them.
 */
#include "menus/legacy/menu_view_canvas.h"

#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/ui/shown.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void MenuViewCanvas::fields(zx::Fields& f) {
    MenuLogic::fields(f);
    f("ContainerPreloader", ContainerPreloader)("preloader", preloader)("textPersent", textPersent)(
        "time", time)("play", play)("play1", play1)("btnPlay", btnPlay)("btnShop", btnShop)(
        "btnMoregames", btnMoregames)("btnSettings", btnSettings)(
        "btnCloseSettings", btnCloseSettings)("btnCredits", btnCredits)(
        "btnCloseCredits", btnCloseCredits)("btnLanguage", btnLanguage)(
        "btnCloseLanguage", btnCloseLanguage)("toggleMusic", toggleMusic)(
        "toggleSound", toggleSound)("btnCheat", btnCheat)("btnAchievements", btnAchievements)(
        "btnLeaderboards", btnLeaderboards);
    board.fields(f);
}

// With `loadedGame` set, no routine starts, so the menu stays until a play button is tapped.
void MenuViewCanvas::onEnable() {
    if (loadedGame) {
        setShown(ContainerPreloader, false);
        return;
    }
    setShown(ContainerPreloader, true);
    start(loading());
}

// A toggle's listener is removed by the id that adding it returned, which is why the pairs are
// kept. The reference is tested because the toggle may be gone before the menu.
void MenuViewCanvas::onDisable() {
    bindings_.clear();
    for (auto& [toggle, id] : toggleBindings_)
        if (toggle) toggle->valueChanged.remove(id);
    toggleBindings_.clear();
}

// Adds up frame times until they pass `time`. With 4 seconds, t = 1 shows "25%" and a fill of
// 0.25. The last frame can overshoot, say to 4.02, so the fill is capped at 1 and the text is set
// to 100% after the loop.
zx::Routine MenuViewCanvas::loading() {
    float t = 0;
    if (preloader) preloader->fillAmount = 0;
    while (t <= time) {
        if (textPersent) textPersent->text = fmt::format("{}%", int(t / time * 100));
        co_await zx::nextFrame();
        t += float(zx::engine().time().deltaTime());
        if (preloader) preloader->fillAmount = std::min(t / time, 1.0f);
    }
    if (textPersent) textPersent->text = "100%";
    OnButtonPlayClick();
}

void MenuViewCanvas::Start() {
    AttachEvents();
    MenuLogic::Start();
}

void MenuViewCanvas::AttachEvents() {
    bindings_.clear();
    // A call through a pointer to a virtual method still finds the override. Hooks that this class
    // leaves empty, such as GCAchievements, can therefore be filled by a derived class without a
    // change to the bindings.
    const auto bind = [this](const zx::Ref<zx::Button>& b, void (MenuViewCanvas::*fn)()) {
        bindings_.add(
            b, [this, fn] { (this->*fn)(); }, this);
    };
    for (const zx::Ref<zx::Button>* b : {&play, &play1, &btnPlay})
        bind(*b, &MenuViewCanvas::OnButtonPlayClick);
    bind(btnShop, &MenuViewCanvas::OnButtonShopClick);
    bind(btnMoregames, &MenuViewCanvas::OnButtonMoreGamesClick);
    // The panel's show and hide are empty overrides in this class, so these clicks do not push or
    // pop the inner "settings" state as the base class would.
    bind(btnSettings, &MenuViewCanvas::ShowSettingsPanel);
    bind(btnCloseSettings, &MenuViewCanvas::HideSettingsPanel);
    bind(btnCredits, &MenuViewCanvas::ShowCreditsContent);
    bind(btnLanguage, &MenuViewCanvas::ShowLanguageContent);
    // Both close buttons lead back to the settings area, which also picks the flag again after a
    // change of language.
    bind(btnCloseCredits, &MenuViewCanvas::ShowSettingsContent);
    bind(btnCloseLanguage, &MenuViewCanvas::ShowSettingsContent);
    bind(board.btnResetGame, &MenuViewCanvas::OnButtonResetClick);
    bind(board.btnResetGameNo, &MenuViewCanvas::OnButtonResetNoClick);
    bind(board.btnResetGameYes, &MenuViewCanvas::OnButtonResetYesClick);
    bind(btnCheat, &MenuViewCanvas::OnButtonCheatClick);
    bind(btnAchievements, &MenuViewCanvas::GCAchievements);
    bind(btnLeaderboards, &MenuViewCanvas::GCLeaderboards);
    // A toggle that is on means muted.
    if (toggleMusic)
        toggleBindings_.emplace_back(
            toggleMusic,
            toggleMusic->valueChanged.add([this](bool on) { OnButtonMusicClick(!on); }, this));
    if (toggleSound)
        toggleBindings_.emplace_back(
            toggleSound,
            toggleSound->valueChanged.add([this](bool on) { OnButtonSoundClick(!on); }, this));
}

// Inverted to match the listener, which inverts again: music on puts the toggle off, and a toggle
// that is off saves music as on.
void MenuViewCanvas::SetMusicState(bool enabled) {
    if (toggleMusic) toggleMusic->setOn(!enabled);
}

void MenuViewCanvas::SetSoundState(bool enabled) {
    if (toggleSound) toggleSound->setOn(!enabled);
}

void MenuViewCanvas::SetButtonShopState(bool enabled) {
    setShown(btnShop, enabled);
}

void MenuViewCanvas::ShowSettingsContent() {
    board.showSettings();
}

void MenuViewCanvas::ShowCreditsContent() {
    board.showCredits();
}

void MenuViewCanvas::ShowLanguageContent() {
    board.showLanguages();
}

void MenuViewCanvas::OnButtonResetClick() {
    board.showResetOffer(true);
}

void MenuViewCanvas::OnButtonResetNoClick() {
    board.showResetOffer(false);
}

// The base class wipes the progress and refreshes the switches before the board replaces the reset
// buttons with the closing line.
void MenuViewCanvas::OnButtonResetYesClick() {
    MenuLogic::OnButtonResetYesClick();
    board.showCleared();
}

void MenuViewCanvas::OnButtonPlayClick() {
    Game::LoadLevel("Levels", false);
}

void MenuViewCanvas::OnButtonShopClick() {
    Game::LoadLevel("LAB", false);
}

ZX_COMPONENT(MenuViewCanvas);

}  // namespace game
