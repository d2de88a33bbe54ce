// A sleeping enemy and the parts that end its sleep: the sleep view that holds a sleeper still
// behind closed eyes and a "Zzz" sign and wakes it once its flag clears, the contact that wakes
// it from one of its parts, and the contact that kills a burrito enemy marked for it.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class AnimationDelayManager;
class Car2DAIController;
class CarJawLogic;

/// The sleep view (the class keeps its name from the saved templates).
class Sleep : public zx::Component {
public:
    zx::Ref<Car2DAIController> carControler;
    zx::Ref<zx::Animation> Zzzz;     ///< The sleep sign's clip player.
    zx::Ref<zx::Animation> ZzzzJaw;  ///< The jaw's clip player; may be none.
    zx::Ref<zx::Object> sleep;       ///< The sleep sign.
    std::vector<zx::Ref<zx::Object>> CloseEye;
    std::vector<zx::Ref<AnimationDelayManager>> skriptOff;
    std::vector<zx::Ref<CarJawLogic>> off;
    bool qwe = false;  ///< Sleep is shown, so that waking runs once.

    static constexpr const char* kSleepClip = "sleep";

    void fields(zx::Fields& f) override;
    void update() override;

private:
    void showSleep();
    void wakeUp();
    zx::Routine wakeClips(zx::Ref<zx::Animation> jaw);
};

/// Wakes its enemy when the player's car touches this part.
class SleepOffSleep : public zx::Component {
public:
    zx::Ref<Car2DAIController> controler;
    void fields(zx::Fields& f) override;
    void onCollisionEnter(const zx::Contact& c) override;
    void onTriggerEnter(const zx::Contact& c) override;
};

/// Kills its enemy, with reward, when the player's car touches this part while the race has
/// marked the enemy to stop and die.
class StopAndDie : public zx::Component {
public:
    zx::Ref<Car2DAIController> controler;
    void fields(zx::Fields& f) override;
    void onCollisionEnter(const zx::Contact& c) override;
    void onTriggerEnter(const zx::Contact& c) override;
};

}  // namespace game
