/*
 * Start pushes the saved switches and the shop state through virtual setters, so a derived view
 * can show them without this class holding any widget. Clicks go the other way, into the saved
 * settings, and a confirmed reset runs the same setters again.
 */
#include "menus/legacy/menu_logic.h"

#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "menus/settings/progress_reset.h"
#include "platform/scene/registry.h"
#include "services/devtools/game_cheats.h"

namespace game {

namespace {
constexpr const char* kSettingsState = "settings";
}  // namespace

void MenuLogic::fields(zx::Fields& f) {
    f("tapsToDebug", tapsToDebug);
}

void MenuLogic::handlers(zx::Handlers& h) {
    h("OnButtonLanguageClick", [this] { OnButtonLanguageClick(); });
}

void MenuLogic::Start() {
    Game::OnStateChange(Game::gameState::Menu);
    SetMusicState(Progress::settings().isMusic);
    SetSoundState(Progress::settings().isSound);
    SetButtonShopState(ShopAvailable());
    OpenDeveloperMenu();
}

bool MenuLogic::ShopAvailable() {
    return Progress::levels().Pack(1).Level(2).isOpen;
}

// Runs from Start as well as from the last hidden tap. HideSettingsPanel is virtual, so the view
// decides what closing means.
void MenuLogic::OpenDeveloperMenu() {
    GameCheats::Offer();
    HideSettingsPanel();
}

void MenuLogic::ShowSettingsPanel() {
    Game::PushInnerState(kSettingsState, [this] { HideSettingsPanel(); });
}

void MenuLogic::HideSettingsPanel() {
    Game::PopInnerState(kSettingsState, false);
}

void MenuLogic::OnButtonMusicClick(bool enabled) {
    saveMusicSwitch(enabled);
}

void MenuLogic::OnButtonSoundClick(bool enabled) {
    saveSoundSwitch(enabled);
}

void MenuLogic::OnButtonLanguageClick() {
    LocalizationManager::instance().SaveNextAvailableLanguage(true);
    refreshLanguageLabels(true);
}

// The wipe comes first because the setters read the progress that it leaves.
void MenuLogic::OnButtonResetYesClick() {
    resetAllProgress();
    SetMusicState(Progress::settings().isMusic);
    SetSoundState(Progress::settings().isSound);
    SetButtonShopState(ShopAvailable());
    LocalizationManager::instance().SetDefaultLanguage();
    refreshLanguageLabels();
}

// The tap that finds the counter at 1 opens the menu: from 15, that is the fifteenth. At 0 further
// taps return early.
void MenuLogic::OnButtonCheatClick() {
    if (tapsToDebug <= 0) return;
    if (tapsToDebug-- == 1) OpenDeveloperMenu();
}

}  // namespace game
