// A stretch where the race camera keeps the ground in view: while the player's car is inside its
// area, the camera also follows this object's point, on the ground, in height only, so that a
// car thrown high (a force field's lift) shares the view with the ground it will land on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace zx {
class FollowCamera;
}

namespace game {

class GroundFrame : public zx::Component {
public:
    zx::Vec2 area{36, 60};    ///< Width and height of the stretch, in world units.
    zx::Vec2 offset{14, 28};  ///< Centre of the area from the object.
    float weight = 2;         ///< The ground's pull on the camera's height against the car's 1.
    float blendTime = 0.5f;   ///< Game seconds over which the pull grows.

    void fields(zx::Fields& f) override;
    void update() override;
    void onDisable() override;

    /// Whether a world point lies inside the area.
    bool contains(zx::Vec2 point) const;

private:
    zx::Ref<zx::FollowCamera> camera_;  ///< The camera that follows this point, while it does.
};

}  // namespace game
