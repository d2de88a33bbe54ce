// The pre-race window of the scene "levelSelect": the level's number and stars, the choice of
// difficulty and the two boosters, play (which pays the race's fuel) and back to the map.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
class Text;
class Toggle;
}  // namespace zx

namespace game {

class BoosterButton;
class LevelDifficultyModel;
class LevelDifficultyMissionStar;
class LevelDifficultyStar;

class LevelDifficultyView : public zx::Component {
public:
    static constexpr const char* DIFFICULTY_SHOW = "dificulty_show";
    static constexpr const char* DIFFICULTY_HIDE = "dificulty_hide";
    static constexpr const char* TOP_PANEL_SHOW = "caption_show";
    static constexpr const char* TOP_PANEL_HIDE = "caption_hide";
    static constexpr const char* BUTTONS_SHOW = "4Btns_show";
    static constexpr const char* BUTTONS_HIDE = "4Btns_hide";

    zx::Ref<LevelDifficultyModel> model;
    /// The window is open; the back key leaves a race alone meanwhile.
    static inline bool IsOpened = false;
    zx::Ref<zx::Animation> animShowWindow;
    zx::Ref<zx::Object> window;
    /// Easy, Hard, Nightmare.
    std::vector<zx::Ref<zx::Button>> buttonsDifficultyToggle;
    std::vector<zx::Ref<zx::Toggle>> togglesDifficulty;
    /// Reward captions; code writes only the first.
    std::vector<zx::Ref<zx::Text>> textsDifficultyReward;
    zx::Ref<zx::Animation> animShowTopPanel;
    zx::Ref<zx::Text> textLevel;
    std::vector<zx::Ref<LevelDifficultyStar>> stars;
    zx::Ref<LevelDifficultyMissionStar> missionStar;
    zx::Ref<zx::Object> missionUncomplete, missionComplete;
    zx::Ref<zx::Button> btnSkipMission;
    zx::Ref<zx::Text> textBriefingTop, textBriefingBottom;
    zx::Ref<zx::Button> btnPlay, btnLevels;
    zx::Ref<zx::Animation> animButtons, animBoosters;
    zx::Ref<zx::Animation> fuelAnim;
    zx::Ref<zx::Text> textFuel;
    /// The hamster booster, then the bomb booster.
    std::vector<zx::Ref<BoosterButton>> boosterButtons;

    std::function<void()> callbackOnPlayClick, callbackOnCloseClick;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Init(int pack, int level, std::function<void()> onButtonChooseLevelClick,
              std::function<void()> onButtonCloseClick);
    /// Hides the window, then runs the close action and `callback`.
    void CloseWindow(std::function<void()> callback);
    void EnableTogglesExcept(const zx::Button* button);
    /// Selects the current difficulty's button.
    void Setup();
    void SetupMissionStatus(int index, bool completed);
    void SetupMissionsView(int index, bool missionIsAvailable, bool canSkipMission);
    void SetupMissionInfo(const std::string& topInfo, const std::string& bottomInfo);

    bool boosterOn(size_t index) const;

private:
    struct Binding {
        zx::Ref<zx::Button> button;
        int id = 0;
    };
    void bind(const zx::Ref<zx::Button>& button, std::function<void()> fn);
    void playShow();
    zx::Routine hide(std::function<void()> callback);
    std::vector<Binding> bindings_;
};

}  // namespace game
