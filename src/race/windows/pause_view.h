// The pause window of a race: resume, restart, back to the level map, and the music and sound
// switches, over the stopped race. The view holds the scene's parts and clips; the model the
// rules of its buttons.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
class Text;
}  // namespace zx

namespace game {

class LevelDifficultyStar;
class PauseView;

class PauseModel : public zx::Component {
public:
    zx::Ref<PauseView> view;
    /// Resume is taken once per opening.
    bool onResumeClicked = false;

    void fields(zx::Fields& f) override { f("view", view); }
    void Init(PauseView& v);
    void Setup() {}

    void OnButtonResumeClick();
    void OnButtonRestartClick();
    void OnButtonLevelsClick();
    void OnButtonMusicOnClick();
    void OnButtonMusicOffClick();
    void OnButtonSoundOnClick();
    void OnButtonSoundOffClick();
};

class PauseView : public zx::Component {
public:
    using Action = std::function<void()>;

    /// Hidden in a mission or arena race.
    zx::Ref<zx::Object> LevelCaption;
    zx::Ref<PauseModel> model;
    zx::Ref<zx::Object> window;
    bool CloseWithAnim = true;
    bool OpenWithAnim = true;
    zx::Ref<zx::Button> buttonResume, buttonRestart, buttonLevels;
    /// Each switch is two buttons: the "on" one shows while the setting is on.
    zx::Ref<zx::Button> buttonMusicOn, buttonMusicOff, buttonSoundOn, buttonSoundOff;
    zx::Ref<zx::Text> textBriefingTop, textBriefingBottom;
    zx::Ref<zx::Text> textLevel;
    std::vector<zx::Ref<LevelDifficultyStar>> stars;
    zx::Ref<zx::Animation> animWindow, animLevel, animButtons;
    std::string WINDOW_SHOW = "dificulty_show";
    std::string WINDOW_HIDE = "dificulty_hide";
    std::string LEVEL_SHOW = "caption_show";
    std::string LEVEL_HIDE = "caption_hide";
    std::string BUTTONS_SHOW = "settings_topRight_show";
    std::string BUTTONS_HIDE = "settings_topRight_hide";
    Action OnResumeAction, OnRestartAction, OnLevelsAction, OnSoundAction, OnMusicAction;
    bool onResumeClicked = false;
    /// The hide animation runs.
    bool isHiding = false;
    float timeToFly = 1.0f;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void handlers(zx::Handlers& h) override;

    /// Opens the window over the paused race; the level number is worked out from the save.
    void Show(int stars, const std::string& levelNumber, Action onResumeAction,
              Action onRestartAction, Action onLevelsAction, Action Sound, Action Music,
              bool isSound, bool isMusic);
    void Hide() { ResumeGame(false); }
    /// Closes the window; with `musicOnly` only the sound and music actions run.
    void ResumeGame(bool musicOnly);
    void SetMusicButton(bool enable);
    void SetSoundButton(bool enable);
    void SetupMissionInfo(const std::string& top, const std::string& bottom);

private:
    zx::Routine open();
    zx::Routine close();
    void bindSwitches(bool bind);
    bool actionsBound_ = false;
    std::vector<std::pair<zx::Button*, int>> switchClicks_;
};

}  // namespace game
