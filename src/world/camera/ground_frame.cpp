/*
 * Adds this object to the race camera's targets when the car enters the area and takes it out when
 * the car leaves or the component is disabled. The stored camera reference doubles as the "already
 * added" mark.
 */
#include "world/camera/ground_frame.h"

#include "car/car2d_controller.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <cmath>

namespace game {

ZX_COMPONENT(GroundFrame);

void GroundFrame::fields(zx::Fields& f) {
    f("area", area)("offset", offset)("weight", weight)("blendTime", blendTime);
}

// Edges count as inside, and rotation is ignored. With the defaults and the object at (100, 0),
// the area spans x 96..132 and y -2..58.
bool GroundFrame::contains(zx::Vec2 point) const {
    const zx::Vec2 d = point - (object().position() + offset);
    return std::abs(d.x) <= area.x * 0.5f && std::abs(d.y) <= area.y * 0.5f;
}

void GroundFrame::update() {
    const bool carInside = RaceLogic::HasInstance() && RaceLogic::instance().car &&
                           contains(RaceLogic::instance().car->object().position());
    if (carInside && !camera_) {
        zx::Camera* main = zx::Camera::main();
        zx::FollowCamera* follow = main ? main->object().get<zx::FollowCamera>() : nullptr;
        // Nothing is stored here, so the next update inside the area tries again.
        if (!follow) return;
        follow->addTarget(object(), 0, weight, blendTime);
        camera_ = zx::Ref<zx::FollowCamera>(follow);
    } else if (!carInside && camera_) {
        // A missing race or car also counts as outside and ends up here.
        onDisable();
    }
}

void GroundFrame::onDisable() {
    if (camera_) camera_->removeTarget(object());
    camera_ = nullptr;
}

}  // namespace game
