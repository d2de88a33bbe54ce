// What the settings window's buttons do: the switches, the panels, the reset of all progress and
// the choice of the language (the panel's buttons, the flag on the main panel's language button).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "rewards/slots/timer_for_spins.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SettingsLanguageContainer;
class SettingsWindowView;

class SettingsWindowModel : public zx::Component {
public:
    /// The languages in the order of the panel's buttons.
    static constexpr std::array<std::string_view, 18> languagesOrder{
        "uk-UA", "de-DE", "es-ES", "en-US", "it-IT", "pl-PL", "fr-FR", "tr-TR", "nl-NL",
        "sv-SE", "en-GB", "ru-RU", "pt-BR", "id-ID", "ja-JP", "zh-TW", "ko-KR", "zh-CN"};
    /// Seconds of game time between the two halves of a reset.
    static constexpr double resetSettleTime = 0.2;

    zx::Ref<SettingsWindowView> _view;
    std::vector<zx::Ref<SettingsLanguageContainer>> _languageContainers;
    TimerForSpins timerForSM;

    /// Raised whenever the language was picked or looked at again.
    static inline zx::Event<> changeLanguage;

    void fields(zx::Fields& f) override;

    void Init(SettingsWindowView& view,
              const std::vector<zx::Ref<SettingsLanguageContainer>>& containers);
    void SetupLanguages();
    void SearchForMyLanguage();
    void OnLanguageClick(const std::string& code);

    void OnButtonMusicClick();
    void OnButtonSoundClick();
    void OnButtonNotifi();
    void OnButtonChooseLanguagesClick();
    void OnButtonCloseLanguagesClick();
    void OnButtonCreditsClick();
    void OnButtonCloseCreditsClick();
    void OnButtonResetProgressClick() { ShowResetProgress(true); }
    void OnButtonDeclineResetProgressClick() { ShowResetProgress(false); }
    void OnButtonConfirmResetProgressClick();
    void OnButtonFacebookConnectClick();
    void OnButtonFacebookDisconnectClick();
    void OnButtonCloseClick();
    void OnSomeButtonClick() { ShowResetProgress(false); }
    void ShowResetProgress(bool show);

private:
    zx::Routine finishReset();
};

}  // namespace game
