/*
 * Runs a settings window that lives on one object: showing activates the object and hiding
 * deactivates it. While enabled, it listens for the quit action, and each enabling reads the
 * switches afresh from the saved progress. Clicks go to the board, to the saved switches or to the
 * reset. The language flag and the credits scroller work on their own, without the window.
 */
#include "menus/legacy/settings_mv.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/game/quit_game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/ui/shown.h"
#include "menus/legacy/menu_view_canvas.h"
#include "menus/settings/progress_reset.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "rewards/slots/timer_for_spins.h"
#include "services/adverts/advert_wrapper.h"
#include "services/devtools/game_cheats.h"

#include <algorithm>

namespace game {

void SettingsMV::fields(zx::Fields& f) {
    f("background", background)("toggleMusic", toggleMusic)("toggleSound", toggleSound)(
        "btnMoreGames", btnMoreGames)("btnCloseSettings", btnCloseSettings)(
        "btnCredits", btnCredits)("btnCloseCredits", btnCloseCredits)("btnLanguage", btnLanguage)(
        "btnCloseLanguage", btnCloseLanguage)("btnCheat", btnCheat)("tapsToDebug", tapsToDebug);
    board.fields(f);
}

void SettingsMV::handlers(zx::Handlers& h) {
    h("ShowSettingsPanel", [this] { ShowSettingsPanel(); })("OnButtonLanguageClick",
                                                            [this] { OnButtonLanguageClick(); });
}

// The listeners are added once here and not in onEnable, so closing and reopening the window does
// not stack a second set.
void SettingsMV::onStart() {
    bindButtons();
}

void SettingsMV::bindButtons() {
    const auto bind = [this](const zx::Ref<zx::Button>& b, void (SettingsMV::*fn)()) {
        bindings_.add(
            b, [this, fn] { (this->*fn)(); }, this);
    };
    bindings_.add(
        btnMoreGames, [] { AdvertWrapper::instance().ShowMoreApps(); }, this);
    bind(btnLanguage, &SettingsMV::ShowLanguageContent);
    bind(btnCredits, &SettingsMV::ShowCreditsContent);
    bind(btnCloseCredits, &SettingsMV::ShowSettingsContent);
    bind(btnCloseLanguage, &SettingsMV::ShowSettingsContent);
    bind(btnCloseSettings, &SettingsMV::HideSettingsPanel);
    bind(board.btnResetGame, &SettingsMV::OnButtonResetClick);
    bind(board.btnResetGameNo, &SettingsMV::OnButtonResetNoClick);
    bind(board.btnResetGameYes, &SettingsMV::OnButtonResetYesClick);
    bind(btnCheat, &SettingsMV::OnButtonCheatClick);
    if (toggleMusic)
        toggleBindings_.emplace_back(
            toggleMusic,
            toggleMusic->valueChanged.add([this](bool on) { OnButtonMusicClick(on); }, this));
    if (toggleSound)
        toggleBindings_.emplace_back(
            toggleSound,
            toggleSound->valueChanged.add([this](bool on) { OnButtonSoundClick(on); }, this));
}

// Needed on each enabling and again after a reset, because the saved values can change without the
// toggles being touched.
void SettingsMV::setToggles() {
    if (toggleMusic) toggleMusic->setOn(!Progress::settings().isMusic);
    if (toggleSound) toggleSound->setOn(!Progress::settings().isSound);
}

void SettingsMV::onEnable() {
    setToggles();
    GameCheats::Offer();
    // onDisable removes this same pair of object and method, so the two lines must change
    // together.
    QuitGame::OnQuitAction.add(this, &SettingsMV::OnQuit);
}

void SettingsMV::onDisable() {
    QuitGame::OnQuitAction.remove(this, &SettingsMV::OnQuit);
    // Cleared here as well as in HideSettingsPanel, for a window that is disabled some other way.
    // The flag is static and would otherwise outlive the window.
    IsOpened = false;
}

void SettingsMV::ShowSettingsPanel() {
    object().setActive(true);
    IsOpened = true;
    setShown(background, true);
    // Opens on the settings area even if the window was closed from the credits or languages.
    ShowSettingsContent();
    Audio::Play("gui_screen_on");
}

void SettingsMV::HideSettingsPanel() {
    IsOpened = false;
    Audio::Play("gui_window_01_sn");
    object().setActive(false);
}

void SettingsMV::ShowSettingsContent() {
    board.showSettings();
}

void SettingsMV::ShowCreditsContent() {
    board.showCredits();
}

void SettingsMV::ShowLanguageContent() {
    board.showLanguages();
}

// The toggle arrives as it stands, on for muted, and is turned round here: true saves music as
// off. setToggles inverts in the same way, so the saved value gives back the same position.
void SettingsMV::OnButtonMusicClick(bool isOn) {
    saveMusicSwitch(!isOn);
}

void SettingsMV::OnButtonSoundClick(bool isOn) {
    saveSoundSwitch(!isOn);
}

void SettingsMV::OnButtonResetClick() {
    board.showResetOffer(true);
}

void SettingsMV::OnButtonResetNoClick() {
    board.showResetOffer(false);
}

// The wipe must come before setToggles and the test of the spins, as both read the progress that
// it leaves. CraftItem is called only if that leaves exactly 0 spins.
void SettingsMV::OnButtonResetYesClick() {
    resetAllProgress();
    setToggles();
    board.showCleared();
    LocalizationManager::instance().SetDefaultLanguage();
    refreshLanguageLabels();
    Game::LoadLevel("Menu", false);
    if (Progress::shop().spins == 0) TimerForSpins::CraftItem();
}

void SettingsMV::OnButtonLanguageClick() {
    LocalizationManager::instance().SaveNextAvailableLanguage(true);
    refreshLanguageLabels(true);
}

// Counts like the main menu's taps, but the window stays open when the cheats are offered.
// Reopening the window does not restart the count.
void SettingsMV::OnButtonCheatClick() {
    if (tapsToDebug <= 0) return;
    if (tapsToDebug-- == 1) GameCheats::Offer();
}

void SetLanguageButton::fields(zx::Fields& f) {
    f("im", im);
}

// A flag with no image set in the scene uses the one on its own object.
void SetLanguageButton::onStart() {
    if (!im) im = zx::Ref<zx::Image>(object().get<zx::Image>());
}

// The sprite's name is the only source of the language: "flags/en-US" saves "en-US". Renaming a
// flag picture therefore changes what its tap picks.
void SetLanguageButton::onPointerClick(const zx::PointerEvent&) {
    if (!im) return;
    LocalizationManager::instance().SaveNextAvailableLanguage(pictureName(im->sprite));
    refreshLanguageLabels();
}

void CreditsAutoScroll::fields(zx::Fields& f) {
    f("scroll", scroll)("isTouched", isTouched);
}

// Position 1 is the top and 0 the bottom, so each enabling rolls the credits from the start.
void CreditsAutoScroll::onEnable() {
    if (!scroll) scroll = zx::Ref<zx::ScrollRect>(object().get<zx::ScrollRect>());
    if (scroll) scroll->setVerticalNormalizedPosition(1);
}

// At 0.001 a frame, the way from 1 to 0 takes about 1000 frames, some 17 seconds at 60 frames a
// second. The position is read back each time, so scrolling goes on from wherever the player
// dragged it.
void CreditsAutoScroll::update() {
    if (!scroll || isTouched) return;
    const float y = scroll->verticalNormalizedPosition();
    if (y > 0) scroll->setVerticalNormalizedPosition(std::max(0.0f, y - step));
}

void CreditsAutoScroll::onPointerDown(const zx::PointerEvent&) {
    isTouched = true;
}

void CreditsAutoScroll::onPointerUp(const zx::PointerEvent&) {
    isTouched = false;
}

ZX_COMPONENT(SettingsMV);
ZX_COMPONENT(SetLanguageButton);
ZX_COMPONENT(CreditsAutoScroll);

}  // namespace game
