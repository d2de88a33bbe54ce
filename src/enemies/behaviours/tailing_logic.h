// What the two behaviours of enemies that harass the player's car from behind share (the rammer
// `KetchupLogic` and the gunner `ShootingAILogic`). Both drive at the car, count a contact, fall
// back to a trailing distance, wait a random few seconds, burst forward and start again.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <functional>
#include <vector>

namespace game {

class Car2DAIController;
class Car2DConstructor;
class Car2DController;
class Car2DEngineModuleBase;
class EatSensor;

/// What both behaviours share: the stages, the drive, the timer and the contact counting.
class TailingLogic : public zx::Component {
public:
    enum class Stage {
        Forward = 0,
        back = 1,
        Follows = 2,
        stop = 3,
        StartFollows = 4,
        Smooth = 5,
        Push = 6
    };

    zx::Ref<Car2DAIController> aiController;
    float ofsset = 10;    ///< Trailing distance behind the player's car.
    float maxOffset = 1;  ///< Width of the trailing window in x.
    Stage stage = Stage::stop;
    zx::Ref<EatSensor> Eat;
    int PushCarCount = 0;

    Car2DEngineModuleBase& EngineModule();
    Car2DConstructor* constructor();
    bool isAhead() const;
    void setIsAhead(bool value);
    std::vector<zx::Ref<zx::Object>> wheels() const;

    /// Turns toward the target when the rule allows, then drives toward +x (1) or -x (-1).
    void Move(int dir);
    /// Calls `then` on the first frame at which `time` seconds of game time have passed.
    zx::Routine Wait(float time, std::function<void()> then);
    /// A contact reported by the mouth.
    void Eating(zx::Object& g);
    /// The obstacle probe: a hit resets to Forward.
    virtual bool CheskObgect() = 0;
    /// Back to driving at the car.
    virtual void StartForvardConfig() = 0;

protected:
    /// Player x minus enemy x: positive while the enemy is behind.
    float gap() const;
    Car2DController* player() const;
    /// The flag that arms the contact counting.
    virtual bool& countingArmed() = 0;
    void subscribeMouth();
    void unsubscribeMouth();
    /// The burst forward, then back to Forward half a second later.
    void burst();
};

}  // namespace game
