// The first-race prompts: the race stops and the tilt, turbo or bomb button pulses until the
// player presses it. Nothing in the game makes one (CreateTutorial only clears an earlier one);
// a made one teaches tilt past x 130, turbo when the turbo first fills and the bomb when the
// first bomb comes, and the answered bomb prompt marks the lessons done in the store.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class Car2DController;
class TutorialGUI;

class TutorialRace : public zx::Component {
public:
    enum class tType { tilt = 0, turbo = 1, fire = 2 };

    /// Store key: 1 once the lessons are done.
    static constexpr const char* kDoneKey = "Tutorial_race";
    /// The car's x from which the tilt prompt shows.
    static constexpr float kTiltPromptX = 130;
    /// A pulse swings the buttons' scale this far above their own, this much a frame.
    static constexpr float kPulseRange = 0.1f, kPulseStep = 0.005f;
    /// Turns of the pulse before its buttons take presses again.
    static constexpr int kTurnsToPress = 4;
    /// Depth that lifts the pulsed buttons over the dimming layer.
    static constexpr int kDepthLift = 20;
    /// The buttons' scale once a prompt is answered.
    static constexpr float kRestScale = 0.8f;

    /// The running controller; none in this game.
    static inline zx::Ref<TutorialRace> instance;

    zx::Ref<Car2DController> car;
    zx::Ref<TutorialGUI> guiTutorial;
    bool isShowedTilt = false, isShowedTurbo = false, isShowedBomb = false;
    bool isPressedTilt = false, isPressedTurbo = false, isPressedBomb = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void update() override;
    void onDisable() override;

    /// Removes the running controller, if any, and makes none.
    static TutorialRace* CreateTutorial(Car2DController& car, TutorialGUI& gui);
    /// A level reload: the controller lets go of the car and, while the first level's lessons
    /// are not done, starts them over a frame later.
    static void ReInit();

    void Init(Car2DController& car, TutorialGUI& gui);
    void OnRotationPress();
    void OnTurboPress();
    void OnBombPress();
    void ShowTutorial(tType kind, bool show);

private:
    void OnTurboChanged(float value);
    void OnWeaponChanged(float value);
    void unhook();
    std::vector<zx::Ref<zx::Object>> buttonsOf(tType kind) const;
    void setButtonsPressable(bool pressable);
    zx::Routine showWhenPlaying(tType kind);
    zx::Routine initLater();
    zx::Routine pulse(std::vector<zx::Ref<zx::Object>> buttons);

    zx::RoutineRef pulse_;
};

}  // namespace game
