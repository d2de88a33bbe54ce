// Keeps a UI element over a point of the world, as a camera shows it: the panels of a garage
// platform ride along with the platform.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace zx {
class Camera;
class Object;
}  // namespace zx

namespace game {

class UiWorldAnchor : public zx::Component {
public:
    zx::Ref<zx::Object> target;
    zx::Ref<zx::Camera> camera;
    /// World units from the target's origin.
    zx::Vec2 offset{0.0f};
    /// The element scales with the target's world scale relative to `referenceScale`.
    bool followScale = true;
    float referenceScale = 1.0f;

    void fields(zx::Fields& f) override;
    void onEnable() override { place(); }
    void lateUpdate() override { place(); }

private:
    void place();
};

}  // namespace game
