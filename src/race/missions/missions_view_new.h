// The timed missions window: the mission of the moment with its kind, target, progress and ruby
// prize, the play button that starts a mission race, the reward once the target is reached, the
// wait before the next mission and the two videos (a new mission, no waiting). One copy stands on
// the level map, one in the result scene after a mission race.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "race/missions/mission_config_new.h"
#include "rewards/button_bindings.h"

#include <vector>

namespace zx {
class Animation;
class Animator;
class Button;
class Object;
class Slider;
class Text;
}  // namespace zx

namespace game {

class MissionsViewNew : public zx::Component {
public:
    zx::Ref<zx::Object> ObjGlob;
    zx::Ref<zx::Animation> ShowAnim;
    zx::Ref<zx::Object> LockedObj;
    zx::Ref<zx::Animation> LockedAnim;
    zx::Ref<zx::Button> LockedCloseBut;
    zx::Ref<zx::Object> MarkerNew;
    zx::Ref<zx::Button> ShowActiveBtn, InActiveBtn;
    bool ResultWindow = false;
    zx::Ref<zx::Button> CloceBtn, PlayBtn, SkipForVideoBtn, NextForVideoBtn, TakeRewardBtn;
    zx::Ref<zx::Object> TakeRewardBtnObj;
    zx::Ref<zx::Button> SkipVideoNotWin, LevelsNotWin, LevelsWin;
    zx::Ref<zx::Text> RubyText;
    zx::Ref<zx::Object> RubyObj;
    zx::Ref<zx::Text> PrizeText, MissionText, ProgressText, TimerText;
    zx::Ref<zx::Object> NextMissionTextObj;
    zx::Ref<zx::Slider> ProgressSlider;
    /// One icon per kind: KillEnemy, DestroyObj, ReachMeters, CollectRuby.
    std::vector<zx::Ref<zx::Object>> Icos;
    zx::Ref<zx::Animator> MissionTextCheckAnimator, RewardAnimator, RewardTextAnimator,
        IconAnimator;
    int TimeBetwinMissions = 2;  ///< Minutes; the configuration's value replaces it.
    double dt = -1;              ///< Real time of the last video request.

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    void Show(bool anim);
    /// Seconds left before the next mission; above 0 while waiting.
    int GetTime() const;

    void ShowPress();
    void LockedShowPress();
    void LockedHidePress();
    void ClosePress();
    void StartPress();
    void TakeRewardPress();
    void SkipForVideoPress();
    void NextForVideoPress();
    void LevelsPress();

    /// Chooses a mission from the group of the player's band of progress.
    static void GnrNewMission();
    /// Pack and level of a mission race: a level already reached, drawn at random.
    static std::pair<int, int> chooseLevel();

private:
    void SetMissionInfo();
    void hideAll();
    void showMissionAndSlider(bool shown);
    void showWaitingButtons();
    void showPlayButtons();
    bool missionComplete() const;
    void requestVideo(bool skip);
    void videoWatched(bool skip);
    zx::Routine timer();
    zx::Routine takeReward();
    zx::Routine closing();
    zx::Routine lockedClosing();
    rewards::ButtonBindings bindings_;
    bool timerRunning_ = false;
    bool takingReward_ = false;
};

}  // namespace game
