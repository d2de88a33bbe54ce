/*
 * Carries out the settings window's button clicks: it changes the save, the audio, the language or
 * the social login, then tells the view what to show. The view hands itself and its language
 * buttons over through Init, which must come before the language methods have anything to work on.
 * A language change runs through SearchForMyLanguage, which redraws the buttons, labels and flag
 * and raises changeLanguage. A reset runs in two halves with a short wait between them.
 */
#include "menus/settings/settings_window_model.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "menus/settings/progress_reset.h"
#include "menus/settings/settings_language_container.h"
#include "menus/settings/settings_window_view.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "services/social/fb_leaderboard.h"

#include <algorithm>

namespace game {
void SettingsWindowModel::fields(zx::Fields& f) {
    f("_view", _view);
}

void SettingsWindowModel::Init(SettingsWindowView& view,
                               const std::vector<zx::Ref<SettingsLanguageContainer>>& containers) {
    _view = view.refAs<SettingsWindowView>();
    // The view calls Init at each enabling, so the list is rebuilt. Nulls and repeats are left
    // out, and the codes follow the places in the shortened list: from A, null, A, B come A with
    // uk-UA and B with de-DE.
    _languageContainers.clear();
    for (const zx::Ref<SettingsLanguageContainer>& c : containers)
        if (c && std::find(_languageContainers.begin(), _languageContainers.end(), c) ==
                     _languageContainers.end())
            _languageContainers.push_back(c);
    SetupLanguages();
    SearchForMyLanguage();
}

// The place in the list picks the code: the button at index 3 gets en-US. The remainder keeps the
// index in range, so a button at index 18 starts over with uk-UA.
void SettingsWindowModel::SetupLanguages() {
    for (size_t i = 0; i < _languageContainers.size(); ++i)
        if (_languageContainers[i])
            _languageContainers[i]->Setup(
                std::string(languagesOrder[i % languagesOrder.size()]),
                [this](const std::string& code) { OnLanguageClick(code); });
}

// Compares whole codes, so en-GB and en-US are different languages here. The button of the current
// code loses its choose button, the others get theirs back with a fresh listener.
void SettingsWindowModel::SearchForMyLanguage() {
    const std::string current = LocalizationManager::instance().currentlyLanguageCode();
    for (const zx::Ref<SettingsLanguageContainer>& c : _languageContainers) {
        if (!c) continue;
        if (c->currentLanguage == current)
            c->Enable();
        else
            c->Disable();
    }
    refreshLanguageLabels();
    if (_view) _view->SetupLanguageFlagOnButton(current);
    changeLanguage();
}

// The language is saved first because SearchForMyLanguage asks the manager for the current code.
// One pick raises changeLanguage twice, here and at the end of that method, so listeners must bear
// being run again.
void SettingsWindowModel::OnLanguageClick(const std::string& code) {
    LocalizationManager::instance().SaveNextAvailableLanguage(std::string_view(code));
    changeLanguage();
    SearchForMyLanguage();
}

void SettingsWindowModel::OnButtonMusicClick() {
    save::Settings& s = Progress::settings();
    s.isMusic = !s.isMusic;
    Audio::setMusicEnabled(s.isMusic);
    if (_view) _view->SetMusicButton(s.isMusic);
}

void SettingsWindowModel::OnButtonSoundClick() {
    save::Settings& s = Progress::settings();
    s.isSound = !s.isSound;
    Audio::setSoundEnabled(s.isSound);
    if (_view) _view->SetSoundButton(s.isSound);
}

void SettingsWindowModel::OnButtonNotifi() {
    save::Shop& shop = Progress::shop();
    shop.notifi = !shop.notifi;
    if (_view) _view->SetNotificationButton(shop.notifi);
}

void SettingsWindowModel::OnButtonChooseLanguagesClick() {
    OnSomeButtonClick();
    if (!_view) return;
    _view->ShowSettings(false);
    _view->ShowLanguages(true);
}

void SettingsWindowModel::OnButtonCloseLanguagesClick() {
    OnSomeButtonClick();
    if (!_view) return;
    _view->ShowSettings(true);
    _view->ShowLanguages(false);
}

void SettingsWindowModel::OnButtonCreditsClick() {
    OnSomeButtonClick();
    if (_view) _view->ShowCredits(true);
}

void SettingsWindowModel::OnButtonCloseCreditsClick() {
    if (_view) _view->ShowCredits(false);
}

// With isBoxFBIsOpen set in the save the login starts at once; otherwise FBPanel is shown first.
void SettingsWindowModel::OnButtonFacebookConnectClick() {
    OnSomeButtonClick();
    if (Progress::shop().isBoxFBIsOpen)
        FBLeaderboard::LogIn();
    else if (_view && _view->FBPanel)
        _view->FBPanel->setActive(true);
}

void SettingsWindowModel::OnButtonFacebookDisconnectClick() {
    OnSomeButtonClick();
    FBLeaderboard::LogOut();
}

void SettingsWindowModel::OnButtonCloseClick() {
    OnSomeButtonClick();
    if (_view) _view->Close();
}

// The question panel and its two answer buttons move together, and the reset button is their
// opposite. Many other buttons call this with false through OnSomeButtonClick, so an open question
// goes away when the player turns to something else.
void SettingsWindowModel::ShowResetProgress(bool on) {
    if (!_view) return;
    if (_view->_panelResetProgress) _view->_panelResetProgress->setActive(on);
    for (const zx::Ref<zx::Button>* b :
         {&_view->_buttonConfirmResetProgress, &_view->_buttonDeclineResetProgress})
        if (*b) (*b)->object().setActive(on);
    if (_view->_buttonResetProgress) _view->_buttonResetProgress->object().setActive(!on);
}

void SettingsWindowModel::OnButtonConfirmResetProgressClick() {
    ShowResetProgress(false);
    eraseSettingsStore();
    Progress::Reset();
    GameEnergyLogic::Reset();
    Progress::SetupStartingProgressData();
    if (FBLeaderboard::IsUserLoggedIn()) {
        // The score is set to zero while the user is still logged in, hence before LogOut.
        if (FBLeaderboard::CurrentUser) FBLeaderboard::CurrentUser->SetScore(0);
        FBLeaderboard::LogOut();
    }
    SearchForMyLanguage();
    start(finishReset());
}

zx::Routine SettingsWindowModel::finishReset() {
    co_await zx::seconds(resetSettleTime);
    // Erases the store a second time, so whatever was written to it during the wait goes too.
    resetAllProgress();
    LocalizationManager::instance().SetDefaultLanguage();
    refreshLanguageLabels();
    // Set after resetAllProgress, as the save is made afresh there and an earlier value would not
    // last.
    Progress::shop().ShowGDPR = true;
    Game::LoadLevel("Start_Preloader", false);
    if (Progress::shop().spins == 0) timerForSM.CraftItem();
}

ZX_COMPONENT(SettingsWindowModel);

}  // namespace game
