// The main menu's rules, as hooks that the menu's view fills: the start of the scene (state,
// switches, garage button, developer menu), the music and sound switches, the reset of all
// progress, the next language and the hidden developer taps.
#pragma once

#include "platform/scene/component.h"

namespace game {

class MenuLogic : public zx::Component {
public:
    /// Taps on the hidden target before the developer menu opens.
    int tapsToDebug = 15;

    void fields(zx::Fields& f) override;
    /// "OnButtonLanguageClick", for a scene that binds the next language to a button.
    void handlers(zx::Handlers& h) override;
    void onStart() override { Start(); }

    virtual void Start();
    virtual void GCAchievements() {}
    virtual void GCLeaderboards() {}
    virtual void SetMusicState(bool /*enabled*/) {}
    virtual void SetSoundState(bool /*enabled*/) {}
    virtual void SetButtonShopState(bool /*enabled*/) {}
    virtual void ShowSettingsPanel();
    virtual void HideSettingsPanel();
    virtual void ShowSettingsContent() {}
    virtual void ShowCreditsContent() {}
    virtual void ShowLanguageContent() {}
    virtual void OnButtonResetClick() {}
    virtual void OnButtonResetNoClick() {}
    virtual void OnButtonResetYesClick();
    virtual void OnButtonPlayClick() {}
    virtual void OnButtonMoreGamesClick() {}
    virtual void OnButtonShopClick() {}
    virtual void OnButtonLanguageClick();
    virtual void OnButtonMusicClick(bool enabled);
    virtual void OnButtonSoundClick(bool enabled);
    virtual void OnButtonCheatClick();

    /// The garage button shows once level 2 of pack 1 is open.
    static bool ShopAvailable();

protected:
    /// With cheat mode on, makes the cheat menu; then closes the settings area.
    void OpenDeveloperMenu();
};

}  // namespace game
