// The settings window of the level map: the music, sound and notification switches, the language
// button and panel, the credits that scroll by themselves, the reset of all progress, the consent
// window, the terms and privacy pages, more games, the social connect and a hidden developer
// switch. The view holds the widgets and binds them; SettingsWindowModel holds what they do.
#pragma once

#include "menus/settings/settings_language_container.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
class Scrollbar;
class Text;
}  // namespace zx

namespace game {

class SettingsWindowModel;

class SettingsWindowView : public zx::Component {
public:
    /// Which part of the window is in front.
    enum class window { settings, credits, language };

    /// A language of the main panel's language button: its code, its name and its flag; the
    /// same record as a language button's.
    using Language = SettingsLanguageContainer::Language;

    /// A heading of the credits that names the makers, and the key of its translation.
    struct CreditsHeading {
        static constexpr std::string_view typeName = "SettingsWindowView.CreditsHeading";
        std::string heading;
        std::string key;

        void fields(zx::Fields& f) { f("heading", heading)("key", key); }
    };

    zx::Ref<zx::Button> _buttonMusic, _buttonSound, _buttonNotification, _buttonChooseLanguages,
        _buttonCloseLanguages, _buttonCredits, _buttonCloseCredits, _buttonResetProgress,
        _buttonConfirmResetProgress, _buttonDeclineResetProgress, _buttonFacebookConnect,
        _buttonFacebookDisconnect, _buttonMoreApps, _buttonClose, btnGDPR, CheatButton;
    zx::Ref<zx::Object> _musicIcoOn, _musicIcoOff, _soundIcoOn, _soundIcoOff, _notifiOn, _notifiOff;
    zx::Ref<zx::Object> settings, _Shade, _panelSettings, _panelLanguages, _panelResetProgress,
        _panelCredits, FBPanel;
    zx::Ref<zx::Animation> _animationPanel;
    zx::Ref<zx::Scrollbar> _creditsScrollBar;
    /// Scroll-bar units per second of game time.
    float _creditsScrollSpeed = 0.04f;
    zx::Ref<zx::Text> _txtCredits, txtVersion;
    std::vector<Language> _languageFlages;
    zx::Ref<zx::Text> _languageOnButtonText;
    std::vector<zx::Ref<SettingsLanguageContainer>> _languageContainers;
    zx::Ref<SettingsWindowModel> _model;
    /// The rights notice and the developed-by and published-by lines, translated first.
    std::vector<CreditsHeading> makerHeadings;

    int countCheat = 0;
    /// The consent window, once a request has found it.
    zx::Ref<zx::Object> cahs;
    std::function<void()> _closeCallback;
    window curruntWindow = window::settings;

    /// True from the window's opening until it closes; the back key asks no quit meanwhile.
    static inline bool IsOpened = false;

    /// Taps on the hidden switch that turn the developer tools on.
    static constexpr int cheatTaps = 10;
    /// The age from which the consent button is offered.
    static constexpr int consentAge = 13;
    static constexpr double consentLookupDelay = 0.5;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Opens the window (the resources panel's settings button).
    void Startseting();
    void OpenRoot(std::function<void()> closeCallback);
    void Close();
    bool IsLanguagesPanelOpened() const;

    void SetMusicButton(bool on);
    void SetSoundButton(bool on);
    /// Shows the label of the notification switch's state.
    void SetNotificationButton(bool on);
    void ShowSettings(bool show);
    void ShowLanguages(bool show);
    void ShowCredits(bool show);
    void SetupLanguageFlagOnButton(const std::string& code);

    void Terms_of_use();
    void PrivacyPolicy();
    void ShowWindow();
    void OnChetasClick();
    void Login(bool) {}
    void Logaut() {}
    void SetFacebookButton(bool) {}

    /// The credits' headings in the current language, made from the credits as written.
    void Localisaons();
    /// The back key, by the part in front.
    void Closewindow();

    /// The credits text with its headings translated by `texts` (a missing key drops its heading).
    static std::string translateCredits(
        std::string text, const std::vector<CreditsHeading>& makers,
        const std::map<std::string, std::string, std::less<>>& texts);

private:
    void open();
    void init();
    void bindButtons();
    zx::Routine showConsentButtonLater();
    zx::Routine bindCloseCreditsLater();
    zx::Routine findConsentWindow();
    void OnButtonCloseCreditsClick();

    rewards::ButtonBindings bindings_;
    rewards::ButtonBindings closeCredits_;
    /// The credits as the scene wrote them, before any translation.
    std::optional<std::string> creditsSource_;
};

}  // namespace game
