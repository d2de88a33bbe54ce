// The scene "Menu": a loading bar that fills for a few seconds and then goes on to the level map,
// over the main menu with its play and garage buttons and a settings area with the switches,
// credits, languages and the reset of all progress.
#pragma once

#include "menus/legacy/menu_logic.h"
#include "menus/legacy/settings_board.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "rewards/button_bindings.h"

#include <string>
#include <vector>

namespace zx {
class Button;
class Image;
class Object;
class Text;
class Toggle;
}  // namespace zx

namespace game {

class MenuViewCanvas : public MenuLogic {
public:
    zx::Ref<zx::Object> ContainerPreloader;
    zx::Ref<zx::Image> preloader;
    zx::Ref<zx::Text> textPersent;
    /// Seconds the loading bar takes.
    float time = 4;
    zx::Ref<zx::Button> play, play1, btnPlay, btnShop, btnMoregames, btnSettings, btnCloseSettings;
    zx::Ref<zx::Button> btnCredits, btnCloseCredits, btnLanguage, btnCloseLanguage;
    /// On means muted.
    zx::Ref<zx::Toggle> toggleMusic, toggleSound;
    SettingsBoard board;
    zx::Ref<zx::Button> btnCheat, btnAchievements, btnLeaderboards;
    /// Skips the loading bar; nothing sets it, so the bar always runs.
    static inline bool loadedGame = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Start() override;
    void SetMusicState(bool enabled) override;
    void SetSoundState(bool enabled) override;
    void SetButtonShopState(bool enabled) override;
    void ShowSettingsPanel() override {}
    void HideSettingsPanel() override {}
    void ShowSettingsContent() override;
    void ShowCreditsContent() override;
    void ShowLanguageContent() override;
    void OnButtonResetClick() override;
    void OnButtonResetNoClick() override;
    void OnButtonResetYesClick() override;
    void OnButtonPlayClick() override;
    void OnButtonShopClick() override;

private:
    void AttachEvents();
    zx::Routine loading();

    rewards::ButtonBindings bindings_;
    std::vector<std::pair<zx::Ref<zx::Toggle>, int>> toggleBindings_;
};

}  // namespace game
