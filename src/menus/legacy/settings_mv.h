// The menu screens' own settings window, simpler than the map's: music and sound switches, the
// credits and language areas, more apps, a reset of all progress that goes back to the menu, and
// the hidden developer taps. Beside it, a language flag that picks its language when tapped and a
// credits view that scrolls itself.
#pragma once

#include "menus/legacy/settings_board.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <string>
#include <vector>

namespace zx {
class Button;
class Image;
class Object;
class ScrollRect;
class Toggle;
}  // namespace zx

namespace game {

class SettingsMV : public zx::Component {
public:
    zx::Ref<zx::Object> background;
    /// On means muted.
    zx::Ref<zx::Toggle> toggleMusic, toggleSound;
    zx::Ref<zx::Button> btnMoreGames, btnCloseSettings, btnCredits, btnCloseCredits, btnLanguage,
        btnCloseLanguage, btnCheat;
    SettingsBoard board;
    int tapsToDebug = 15;
    /// The window is up; the back key closes it instead of asking to quit.
    static inline bool IsOpened = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void ShowSettingsPanel();
    void HideSettingsPanel();
    void ShowSettingsContent();
    void ShowCreditsContent();
    void ShowLanguageContent();
    void OnButtonMusicClick(bool isOn);
    void OnButtonSoundClick(bool isOn);
    void OnButtonResetClick();
    void OnButtonResetNoClick();
    void OnButtonResetYesClick();
    void OnButtonLanguageClick();
    void OnButtonCheatClick();

private:
    void bindButtons();
    void setToggles();
    void OnQuit() { HideSettingsPanel(); }

    rewards::ButtonBindings bindings_;
    std::vector<std::pair<zx::Ref<zx::Toggle>, int>> toggleBindings_;
};

/// A tappable flag: a tap picks the language that its picture is named after.
class SetLanguageButton : public zx::Component {
public:
    zx::Ref<zx::Image> im;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void onPointerClick(const zx::PointerEvent& e) override;
};

/// Scrolls its credits view slowly from the top to the bottom, standing still while touched.
class CreditsAutoScroll : public zx::Component {
public:
    /// Share of the view scrolled each frame (a fixed step, not per second).
    static constexpr float step = 0.001f;
    zx::Ref<zx::ScrollRect> scroll;
    bool isTouched = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
};

}  // namespace game
