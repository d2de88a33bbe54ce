/*
 * Shows the settings window and its panels, binds their buttons and tracks which panel is in
 * front. Enabling opens the window, hands the view to the model and binds the buttons to the
 * model's methods; the model answers by calling the view's setters. Disabling drops the bindings
 * and the static event subscriptions, so each enabling starts from none. The panel in front is
 * kept in curruntWindow, which decides what the quit action closes. The credits text is translated
 * again at each language change, from a copy of its first wording.
 */
#include "menus/settings/settings_window_view.h"

#include "core/audio/audio.h"
#include "core/consent/gdpr_controller.h"
#include "core/game/game.h"
#include "core/game/quit_game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "menus/settings/settings_language_container.h"
#include "menus/settings/settings_window_model.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/content_check.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"
#include "services/adverts/advert_wrapper.h"
#include "services/devtools/debug_facade.h"
#include "services/devtools/game_cheats.h"
#include "services/social/fb_leaderboard.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr const char* kShowClip = "show";
constexpr const char* kHideClip = "hide";
constexpr const char* kConsentScene = "PreSplash";

/// The credits' fixed headings after the makers, with the keys of their translations.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kHeadings{{
    {"PRODUCERS", "PRODUCERS"},
    {"COPRODUCER", "CO-PRODUCER"},
    {"PROGRAMMING", "PROGRAMMING"},
    {"ART", "ART"},
    {"LEVEL DESIGN", "LEVEL DESIGN"},
    {"MUSIC & SOUND", "MUSIC & SOUND"},
    {"TESTERS", "TESTERS"},
    {"SPECIAL THANKS", "SPECIAL THANKS"},
}};

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Replaces each match from left to right and goes on after the inserted text, so a replacement
// that contains the searched words is not matched again: PRODUCERS replaced by itself at 0 resumes
// the search at 9. An empty search text returns at once, as it would match at every position and
// the loop might never end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void SettingsWindowView::fields(zx::Fields& f) {
    f("_buttonMusic", _buttonMusic)("_buttonSound", _buttonSound)(
        "_buttonNotification", _buttonNotification)("_buttonChooseLanguages",
                                                    _buttonChooseLanguages)(
        "_buttonCloseLanguages", _buttonCloseLanguages)("_buttonCredits", _buttonCredits)(
        "_buttonCloseCredits", _buttonCloseCredits)("_buttonResetProgress", _buttonResetProgress)(
        "_buttonConfirmResetProgress", _buttonConfirmResetProgress)(
        "_buttonDeclineResetProgress", _buttonDeclineResetProgress)("_buttonFacebookConnect",
                                                                    _buttonFacebookConnect)(
        "_buttonFacebookDisconnect", _buttonFacebookDisconnect)("_buttonMoreApps", _buttonMoreApps)(
        "_buttonClose", _buttonClose)("btnGDPR", btnGDPR)("CheatButton", CheatButton);
    f("_musicIcoOn", _musicIcoOn)("_musicIcoOff", _musicIcoOff)("_soundIcoOn", _soundIcoOn)(
        "_soundIcoOff", _soundIcoOff)("_notifiOn", _notifiOn)("_notifiOff", _notifiOff);
    f("settings", settings)("_Shade", _Shade)("_panelSettings", _panelSettings)(
        "_panelLanguages", _panelLanguages)("_panelResetProgress", _panelResetProgress)(
        "_panelCredits", _panelCredits)("FBPanel", FBPanel);
    f("_animationPanel", _animationPanel)("_creditsScrollBar", _creditsScrollBar)(
        "_creditsScrollSpeed", _creditsScrollSpeed)("_txtCredits", _txtCredits)(
        "txtVersion", txtVersion)("_languageFlages", _languageFlages)(
        "_languageOnButtonText", _languageOnButtonText)("_languageContainers", _languageContainers)(
        "_model", _model)("makerHeadings", makerHeadings);
}

void SettingsWindowView::handlers(zx::Handlers& h) {
    h("Startseting", [this] { Startseting(); });
    h("Close", [this] { Close(); });
    h("Terms_of_use", [this] { Terms_of_use(); });
    h("PrivacyPolicy", [this] { PrivacyPolicy(); });
    h("HideSocialPanel", [this] { show(FBPanel, false); });
}

// The language event is subscribed before init, whose model set-up raises it, so the credits may
// be translated there and once more at the end of init.
void SettingsWindowView::onEnable() {
    SettingsWindowModel::changeLanguage.add(this, &SettingsWindowView::Localisaons);
    open();
    // With no version in the save the label reads just "v.".
    if (txtVersion) txtVersion->text = "v." + Progress::settings().version.value_or("");
    if (btnGDPR) {
        // Starts hidden at each enabling; from consentAge upwards it appears one frame later, and
        // below that age it stays hidden.
        btnGDPR->object().setActive(false);
        if (Progress::settings().yourAge >= consentAge) start(showConsentButtonLater());
        bindings_.add(
            btnGDPR, [this] { ShowWindow(); }, this);
    }
    init();
}

// Clears both binding sets as well as the events, because onEnable binds everything anew and
// leftovers would make one click act twice.
void SettingsWindowView::onDisable() {
    SettingsWindowModel::changeLanguage.remove(this, &SettingsWindowView::Localisaons);
    QuitGame::OnQuitAction.remove(this, &SettingsWindowView::Closewindow);
    FBLeaderboard::OnUserLoggedIn.remove(this, &SettingsWindowView::Login);
    bindings_.clear();
    closeCredits_.clear();
    IsOpened = false;
}

// Shared by onEnable and the Startseting handler. It only shows things and binds nothing, so it
// can run again on an enabled window.
void SettingsWindowView::open() {
    show(_Shade, true);
    show(settings, true);
    if (_animationPanel)
        zx::AnimationDriver::play(*_animationPanel, kShowClip, zx::PlayDirection::Forward);
    // The labels follow the saved switch, whatever the scene or an earlier visit left showing.
    SetNotificationButton(Progress::shop().notifi);
    IsOpened = true;
}

void SettingsWindowView::init() {
    // Comes first: it gives the model its view, which the button methods need to show their
    // results.
    if (_model) _model->Init(*this, _languageContainers);
    SetMusicButton(Progress::settings().isMusic);
    SetSoundButton(Progress::settings().isSound);
    bindButtons();
    QuitGame::OnQuitAction.add(this, &SettingsWindowView::Closewindow);
    FBLeaderboard::OnUserLoggedIn.add(this, &SettingsWindowView::Login);
    Localisaons();
}

// Without a model nothing is bound, including the last two buttons, which do not use it. The close
// button of the credits is absent here because bindCloseCreditsLater binds it each time the
// credits open.
void SettingsWindowView::bindButtons() {
    if (!_model) return;
    SettingsWindowModel* m = _model.get();
    // Takes a method pointer, so that one line per button is enough. The model is passed as the
    // owner of the listener, while the two bindings at the end name the view.
    const auto bind = [&](const zx::Ref<zx::Button>& button, void (SettingsWindowModel::*fn)()) {
        bindings_.add(
            button, [m, fn] { (m->*fn)(); }, m);
    };
    bind(_buttonMusic, &SettingsWindowModel::OnButtonMusicClick);
    bind(_buttonSound, &SettingsWindowModel::OnButtonSoundClick);
    bind(_buttonNotification, &SettingsWindowModel::OnButtonNotifi);
    bind(_buttonChooseLanguages, &SettingsWindowModel::OnButtonChooseLanguagesClick);
    bind(_buttonCloseLanguages, &SettingsWindowModel::OnButtonCloseLanguagesClick);
    bind(_buttonCredits, &SettingsWindowModel::OnButtonCreditsClick);
    bind(_buttonResetProgress, &SettingsWindowModel::OnButtonResetProgressClick);
    bind(_buttonDeclineResetProgress, &SettingsWindowModel::OnButtonDeclineResetProgressClick);
    bind(_buttonConfirmResetProgress, &SettingsWindowModel::OnButtonConfirmResetProgressClick);
    bind(_buttonFacebookConnect, &SettingsWindowModel::OnButtonFacebookConnectClick);
    bind(_buttonFacebookDisconnect, &SettingsWindowModel::OnButtonFacebookDisconnectClick);
    bind(_buttonClose, &SettingsWindowModel::OnButtonCloseClick);
    bindings_.add(
        _buttonMoreApps, [] { AdvertWrapper::instance().ShowMoreApps(); }, this);
    bindings_.add(
        CheatButton, [this] { OnChetasClick(); }, this);
}

// Scrolls the credits by moving the bar from 1 down to 0, at a rate per second that does not
// depend on the frame rate. With a speed of 0.05 the run takes 20 seconds. The credits close when
// the bar gets to 0, also when the player drags it there.
void SettingsWindowView::update() {
    if (!_panelCredits || !_panelCredits->activeInHierarchy() || !_creditsScrollBar) return;
    const float value =
        _creditsScrollBar->value() - _creditsScrollSpeed * float(zx::engine().time().deltaTime());
    _creditsScrollBar->setValue(value);
    // Tests the computed value and not the bar's, so it does not matter whether the bar limits
    // what it is given.
    if (value <= 0.0f) ShowCredits(false);
}

void SettingsWindowView::Startseting() {
    open();
}

// Opens the window for a caller that wants to hear of its closing. Unlike open, it leaves the
// shade and the notification labels as they are. The callback is kept after Close and runs at each
// further one until another call here replaces it.
void SettingsWindowView::OpenRoot(std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    show(settings, true);
    if (_animationPanel)
        zx::AnimationDriver::play(*_animationPanel, kShowClip, zx::PlayDirection::Forward);
    IsOpened = true;
}

// The window body stays active until the hide clip has ended; without a clip it is hidden at once.
// The callback, the shade and IsOpened do not wait for the clip, so the callback can run while the
// body is still on screen.
void SettingsWindowView::Close() {
    countCheat = 0;
    Audio::PlayAsync("gui_screen_on");
    // The end-of-clip action holds its own Ref and tests it, so it does not reach through the
    // view, which may have changed by then.
    const zx::Ref<zx::Object> body = settings;
    if (_animationPanel && body)
        zx::AnimationDriver::play(*_animationPanel, kHideClip, zx::PlayDirection::Forward, [body] {
            if (body) body->setActive(false);
        });
    else
        show(body, false);
    if (_closeCallback) _closeCallback();
    show(_Shade, false);
    IsOpened = false;
}

bool SettingsWindowView::IsLanguagesPanelOpened() const {
    return _panelLanguages && _panelLanguages->activeSelf();
}

void SettingsWindowView::SetMusicButton(bool on) {
    show(_musicIcoOn, on);
    show(_musicIcoOff, !on);
}

void SettingsWindowView::SetSoundButton(bool on) {
    show(_soundIcoOn, on);
    show(_soundIcoOff, !on);
}

void SettingsWindowView::SetNotificationButton(bool on) {
    // The labels name what a tap does: "off" while the notifications are on.
    show(_notifiOff, on);
    show(_notifiOn, !on);
}

// Only showing a panel moves curruntWindow; hiding leaves it alone. A switch between panels
// therefore needs a call with true for the new one, and the order of the two calls does not
// matter.
void SettingsWindowView::ShowSettings(bool on) {
    show(_panelSettings, on);
    if (on) curruntWindow = window::settings;
}

void SettingsWindowView::ShowLanguages(bool on) {
    show(_panelLanguages, on);
    if (on) curruntWindow = window::language;
}

// Rewinds the bar to 1 on both opening and closing, so each run starts at the top and update does
// not close the credits at once. The window body is hidden while the credits are up and comes back
// with them gone.
void SettingsWindowView::ShowCredits(bool on) {
    show(_panelCredits, on);
    if (_creditsScrollBar) _creditsScrollBar->setValue(1.0f);
    show(settings, !on);
    if (on) {
        curruntWindow = window::credits;
        start(bindCloseCreditsLater());
    } else {
        // Unbinds the close button, so that the next opening finds the set empty and binds it
        // again.
        closeCredits_.clear();
        curruntWindow = window::settings;
    }
}

// Binds the close button one frame after the credits open. If they were closed in that frame
// nothing is bound, and if they were closed and opened again within it, two of these routines run
// and the empty test lets only the first one bind.
zx::Routine SettingsWindowView::bindCloseCreditsLater() {
    co_await zx::nextFrame();
    if (_panelCredits && _panelCredits->activeSelf() && closeCredits_.empty())
        closeCredits_.add(
            _buttonCloseCredits, [this] { OnButtonCloseCreditsClick(); }, this);
}

void SettingsWindowView::OnButtonCloseCreditsClick() {
    if (_model) _model->OnButtonCloseCreditsClick();
}

// Turns on the pictures of the matching language and off those of the others. If no entry has the
// code, all the flags go dark and the text keeps its last wording.
void SettingsWindowView::SetupLanguageFlagOnButton(const std::string& code) {
    for (const Language& entry : _languageFlages) {
        const bool match = entry.name == code;
        for (const zx::Ref<zx::Object>& o : entry.objects) {
            if (o)
                o->setActive(match);
            else
                zx::log::info("{}: the language {} has no flag object", object().path(),
                              entry.name);
        }
        // Inside the loop over entries but after their pictures, so a language without pictures
        // still sets the text.
        if (match && _languageOnButtonText) _languageOnButtonText->text = entry.text;
    }
}

void SettingsWindowView::Terms_of_use() {
    GDPR::Terms_of_use();
}

void SettingsWindowView::PrivacyPolicy() {
    GDPR::PrivacyPolicy();
}

zx::Routine SettingsWindowView::showConsentButtonLater() {
    co_await zx::nextFrame();
    if (btnGDPR) btnGDPR->object().setActive(true);
}

// The first press loads the consent scene and starts a look-up of its window; once cahs is set,
// later presses only show that window again.
void SettingsWindowView::ShowWindow() {
    if (cahs) {
        cahs->setActive(true);
        return;
    }
    Game::LoadLevelAdditive(kConsentScene);
    start(findConsentWindow());
}

zx::Routine SettingsWindowView::findConsentWindow() {
    // Gives the newly loaded scene time to come up before it is searched. If no window is found,
    // cahs stays unset and the next press loads the scene again.
    co_await zx::seconds(consentLookupDelay);
    if (auto* consent = zx::engine().scenes().findComponent<GDPR_Controller>(true))
        if (consent->_GdprWindow) cahs = consent->_GdprWindow;
}

void SettingsWindowView::OnChetasClick() {
    // Counts the taps before the last one. If cheatTaps were 5, the first four would raise the
    // count from 0 to 4 and the fifth would go through. Close sets the count back to 0, so the
    // taps must fall within one opening of the window.
    if (countCheat < cheatTaps - 1) {
        ++countCheat;
        return;
    }
    DebugFacade::CheatsEnabled = true;
    GameCheats::Offer();
    Close();
}

void SettingsWindowView::Localisaons() {
    if (!_txtCredits) return;
    // Keeps the wording the label had before its first translation. Translating replaces the
    // headings, so a second language would not find them in the text on show.
    if (!creditsSource_) creditsSource_ = _txtCredits->text;
    _txtCredits->text =
        translateCredits(*creditsSource_, makerHeadings,
                         LocalizationManager::instance().currentlyLanguageDatabase());
}

// Swaps each heading for its text in the current language, the makers' headings first and then the
// fixed ones. Matching is by exact letters anywhere in the text, including in translations put in
// earlier, so the order of the headings counts. A key without a translation removes its heading:
// ART is replaced by an empty string.
std::string SettingsWindowView::translateCredits(
    std::string text, const std::vector<CreditsHeading>& makers,
    const std::map<std::string, std::string, std::less<>>& texts) {
    const auto translate = [&](std::string_view heading, std::string_view key) {
        const auto it = texts.find(key);
        replaceAll(text, heading, it != texts.end() ? std::string_view(it->second) : "");
    };
    for (const CreditsHeading& m : makers) translate(m.heading, m.key);
    for (const auto& [heading, key] : kHeadings) translate(heading, key);
    return text;
}

// Answers the quit action by going back one step: the credits and the language panel return to the
// main panel, and only the main panel closes the window. A window that is already closed ignores
// it.
void SettingsWindowView::Closewindow() {
    if (!IsOpened) return;
    switch (curruntWindow) {
        case window::settings:
            Close();
            break;
        case window::credits:
            ShowCredits(false);
            // Needed besides ShowCredits, which brings back the window body but not the main panel
            // inside it.
            ShowSettings(true);
            break;
        case window::language:
            ShowLanguages(false);
            ShowSettings(true);
            break;
    }
}

ZX_COMPONENT(SettingsWindowView);

// Checks the same keys that translateCredits looks up, both the makers' from the scene and the
// fixed ones, because at run time a missing key shows only as a heading that is gone. Components
// of other types are passed over.
ZX_CONTENT_CHECKER(CreditsHeadingKeys, [](zx::Component& c, zx::ContentCheck& check) {
    auto* view = dynamic_cast<SettingsWindowView*>(&c);
    if (!view) return;
    for (const SettingsWindowView::CreditsHeading& m : view->makerHeadings)
        check.expectName(c, "text key", m.key);
    for (const auto& [heading, key] : kHeadings) check.expectName(c, "text key", key);
});

}  // namespace game
