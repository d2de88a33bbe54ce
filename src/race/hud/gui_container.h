// The root of the race HUD: it holds every HUD widget for the race controller, the super bonuses
// and the tutorial, and runs the red button, the flight of a collected box ticket to its slot and
// the icons of the boosters chosen for the race.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class GUIInterfaceMessage;
class GuiMissions;
class UIBoostTimer;
class UICarInfoFields;
class UIControlMessenger;
class UIPositionBar;
class rewiveControler;
class tutorialRaceZbx2;

class GuiContainer : public zx::Component {
public:
    /// One booster slot of the HUD and its two icons.
    struct BoosterButtonHUD {
        static constexpr std::string_view typeName = "BoosterButtonHUD";
        zx::Ref<zx::Object> obj, bombIco, hamsterIco;
        void fields(zx::Fields& f) { f("obj", obj)("bombIco", bombIco)("hamsterIco", hamsterIco); }
    };

    /// A quadratic Bezier curve through its three points.
    struct BezierQuad {
        std::vector<zx::Vec2> coordinates;
        void Init(zx::Vec2 p0, zx::Vec2 p1, zx::Vec2 p2) { coordinates = {p0, p1, p2}; }
        /// The point at t (not clamped).
        zx::Vec2 Eval(float t) const;
    };

    zx::Ref<zx::Object> StartTutorial;
    zx::Ref<zx::Button> StartTutorialBut;
    zx::Ref<UIControlMessenger> uIControlMessenger;
    zx::Ref<UIPositionBar> interface_PositionBar;
    zx::Ref<UICarInfoFields> interface_CarInfoBars;
    zx::Ref<rewiveControler> interface_rewive;
    zx::Ref<UIBoostTimer> interface_BoostTimer;
    zx::Ref<GUIInterfaceMessage> interface_messanger;
    zx::Ref<GuiMissions> guiMissions;
    zx::Ref<tutorialRaceZbx2> GUItutorial;  ///< The tutorial race's hints over the controls.
    std::vector<zx::Ref<zx::Object>> DebugObjects;

    zx::Ref<zx::Object> redButton;
    zx::Ref<zx::Button> buttonRedButton;
    zx::Ref<zx::Animation> animRedButtonBlock, animRedButton;
    std::string RED_BTN_SHOW = "red_button_show";
    std::string RED_BTN_HIDE = "red_button_hide";
    std::string RED_BTN_ALARM = "red_btn_alarm";
    std::string RED_BTN_PUSH = "red_btn_push";
    /// Super-bonus icons: the cloud, the meteors, the freeze and the slowdown.
    zx::Ref<zx::Object> cloud, freeze, armagedon, sleep;
    bool buttonIsPushed = false;
    std::vector<BoosterButtonHUD> boosters;

    /// The layer of the box flight, the flying box and its clips.
    zx::Ref<zx::Object> Boxes, box;
    zx::Ref<zx::Animation> boxAnim;
    std::string BOX_SCALE = "box_scale";
    std::string BOX_FLY = "box_fly";
    zx::Ref<zx::Object> boxParticlesContainer;
    /// Where the box of each ticket slot lands, by ticket index.
    std::vector<zx::Ref<zx::Object>> boxFinalPositionContainers;
    std::vector<zx::Ref<zx::Object>> boxParticles;
    /// Seconds of game time of the flight.
    float boxFlyTime = 1.0f;
    /// Sideways bow of the flight, canvas units.
    float boxFlyOffset = 1.0f;
    /// Seconds of game time between two trail particles.
    float boxParticlesDelay = 0.1f;
    /// Farthest a trail particle strays from the box, canvas units.
    float boxParticlesDelayMax = 10.0f;
    int indx = -1;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void handlers(zx::Handlers& h) override;

    /// Flies a collected box from the world point `position` to ticket slot `index`; `callback`
    /// runs when it lands. A ticket past the last slot has nowhere to fly and nothing happens.
    void SetBox(zx::Vec2 position, int index, std::function<void()> callback);
    void SetBoosters(bool isBomb, bool isHamster);
    /// Shows the red button; `redButtonCallback` runs once, when the player pushes it.
    void MakeRedButton(std::function<void()> redButtonCallback);
    void OnRedButtonClick();
    void PressStartTutor();
    void MakeDebugItems(bool enable);

private:
    zx::Routine redButtonSequence(std::function<void()> callback);
    zx::Routine boxFlight(zx::Vec2 position, int index, std::function<void()> callback);
    zx::Routine boxTrail();
    zx::Vec2 toCanvas(zx::Vec2 world) const;
    bool waitingForPush_ = false;
    int particle_ = 0;
    int redClick_ = 0, tutorClick_ = 0;
};

}  // namespace game
