// The copter: it hovers a fixed height above the player's car, flies back and forth past it
// rocking its body, fires its guns, and leaves the race when its life time is over.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace game {

class Car2DAIController;

class CopterLogic : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    float lifeTime = 100;  ///< Seconds of flight left.
    float heightAboveSurfaceBase = 3;
    float moveSpeed = 3;  ///< Units per second.
    float distanceToSkipRotation = 1.5f;
    bool isLurching = true;
    float lurchAngleOffset = 0.5f;  ///< Degrees per frame.
    float minLurchAngle = 0, maxLurchAngle = 30;
    float minLongLurchAngle = 20;
    float lurchAngle = 0;
    bool lurchWave = false;  ///< Swinging back.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    zx::Object* target() const;
    bool isAhead() const;

private:
    zx::Routine armGuns();
    void lurch();
    void turnAndFly(zx::Object& player);
};

}  // namespace game
