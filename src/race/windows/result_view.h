// The results window after a race: the win panel (rubies collected, for kills, bonus, total,
// stars, difficulty, next, restart, levels, garage) or the lose panel (rubies, difficulty,
// restart, levels, garage). The view holds the scene's parts and clips; the model the rules of
// its buttons.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Animator;
class Button;
class Text;
}  // namespace zx

namespace game {

class LevelDifficultyStar;
class ResultShopController;
class ResultView;

class ResultModel : public zx::Component {
public:
    zx::Ref<ResultView> view;
    /// Pack "_" level of the race.
    std::string levelName;
    bool isSet = false;
    zx::Ref<zx::Object> labRoot;
    zx::Ref<ResultShopController> resultShopController;
    /// The race was the last level, 36.
    bool On36Lvl = false;
    int id = 0;

    void fields(zx::Fields& f) override { f("view", view); }
    void Init(ResultView& v);
    void Setup() {}
    void SetupTasks() {}

    void OnButtonWinNextClick();
    void OnButtonWinRestartClick();
    void OnButtonWinLevelsClick();
    void OnButtonLooseRestartClick();
    void OnButtonLooseLevelsClick();
    void OnButtonShopClick();
    void OnButtonSkipMissionClick();

private:
    /// The fuel for one more race, or the fuel window and false.
    static bool fuelForRace();
    /// Runs `effect` now, or after an interstitial advert of that placement.
    void afterAdvert(const std::string& placement, std::function<void()> effect);
    void levelComplete() const;
    zx::Routine openLab();
};

class ResultView : public zx::Component {
public:
    using Action = std::function<void()>;

    zx::Ref<zx::Object> ResultsObj, MissionObj;
    zx::Ref<zx::Object> LevelCaption, TextMode, CaptionLoose;
    /// The promo block of the studio's other games; its parent is the block's root, shown a
    /// moment after the results open from level 4 or the second world on.
    zx::Ref<zx::Animator> CrossPromoAnim;
    zx::Ref<ResultModel> model;
    bool WithAnimations = true;
    zx::Ref<zx::Object> window;
    zx::Ref<zx::Object> windowLoose, windowWin, windowWinLevel, windowLooseButtons,
        windowWinButtons;
    std::vector<zx::Ref<zx::Object>> difficultyModesLoose, difficultyModesWin;
    zx::Ref<zx::Text> textLevelNumberLoose, textCollectedLoose, texKilledLoose;
    zx::Ref<zx::Button> btnLooseShop, btnLooseRestart, btnLooseLevels;
    zx::Ref<zx::Text> textCollectedWin, textKillWin, textBonusWin, textTotalWin;
    zx::Ref<zx::Button> btnWinShop, btnWinNext, btnWinLevels, btnWinRestart;
    zx::Ref<zx::Text> textLevel;
    std::vector<zx::Ref<LevelDifficultyStar>> stars;
    zx::Ref<zx::Object> missionUncomplete, missionComplete;
    zx::Ref<zx::Button> btnSkipMission;
    zx::Ref<zx::Animation> animLooseButtons, animWinButtons, animLooseWindow, animWinWindow,
        animWinLevel;
    std::string BUTTONS_SHOW = "4Btns_show";
    std::string BUTTONS_HIDE = "4Btns_hide";
    std::string LOOSE_SHOW = "loose_show";
    std::string LOOSE_HIDE = "loose_hide";
    std::string WIN_SHOW = "dificulty_show";
    std::string WIN_HIDE = "dificulty_hide";
    std::string WIN_LEVEL_SHOW = "caption_show";
    std::string WIN_LEVEL_HIDE = "caption_hide";
    Action onNextAction, onLevelsAction, onRestartAction, OnAchivementsAction, onShopAction;
    int pack = 1, level = 1;
    bool isWin = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Init(int pack, int level, Action onNextAction, Action onRestartAction,
              Action onLevelsAction, Action onShopAction);
    /// Fills and opens the window for a won or lost race.
    void Show(int stars, int levelnum, int collect, int kill, int total, bool IsWin,
              bool countBoxNull, bool _nextLevelThroughGallery);
    void ShowForMission();
    void Show();
    void Hide();

private:
    zx::Routine openWin();
    zx::Routine openLose();
    zx::Routine crossPromo();
    void setButtonsClickable(bool clickable);
    std::vector<zx::Ref<zx::Button>> buttons() const;
    std::vector<std::pair<zx::Button*, int>> clicks_;
};

}  // namespace game
