// Wires a level's zoom zones to the race camera once it exists, and keeps the camera's speed zoom
// off while a zone holds the camera's size.
#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace zx {
class FollowCamera;
class ZoomZone;
}  // namespace zx

namespace game {

class OnCameraTriggers : public zx::Component {
public:
    std::vector<zx::Ref<zx::ZoomZone>> Triggers;
    /// The speed zoom of the race camera (its follow camera).
    zx::Ref<zx::FollowCamera> zoom;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// The race camera exists: every zone acts on it from now on.
    void OnCameraTrigger();
    void offZoomOnSpped();
    void onZoomOnSpped();

private:
    zx::Routine speedZoomBack();
};

}  // namespace game
