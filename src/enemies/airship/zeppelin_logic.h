// The airship's flight: once the race runs it flies one way at a fixed height over the ground,
// bobbing up and down, tilts its propeller along its path, and leaves without a reward when its
// lifetime runs out.
#pragma once

#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class Car2DAIController;

class ZeppelinLogic : public zx::Component {
public:
    static constexpr float kGroundRay = 25;  ///< Units looked down for the ground.

    zx::Ref<Car2DAIController> aiController;
    zx::Ref<zx::Object> engine;  ///< The propeller, tilted along the path.
    float engineRotationSpeed = 4;
    float lifeTime = 100;  ///< Seconds of flight left; kept across re-enabling.
    float heightAboveSurfaceBase = 3;
    float moveSpeed = 3;           ///< Units per second.
    int groundCheckLayerMask = 0;  ///< Layer bits of the ground.
    zx::Vec2 prevPosition{0.0f};
    float offsetDifference = 0.05f;  ///< Bobbing speed, units per second.
    float maxOffset = 1;             ///< Bobbing amplitude.
    float timeToMoveStraight = 1;    ///< Seconds of pause at each extreme.
    float moveStraightTimer = 0, offsetY = 0, offsetDirection = 1, prevOffsetDirection = 0;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// One frame of lifetime and flight.
    void FlyingUnitLogic(float dt);

private:
    zx::Routine Wait();
    void fly(float dt);
    bool placed_ = false;
    /// Farther from its last step than this, units, the airship was moved by someone else.
    static constexpr float kMovedAway = 1.0f;
};

}  // namespace game
