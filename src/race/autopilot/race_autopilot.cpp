#include "race/autopilot/race_autopilot.h"

#include "car/car2d_controller.h"
#include "core/game/game.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_control_messenger.h"

#include <cmath>
#include <numbers>

namespace game {

ZX_COMPONENT(RaceAutopilot);

namespace {

constexpr float kGroundProbe = 8;  ///< Units below the car in which ground is looked for.

float wrapDegrees(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

RaceAutopilot* current() {
    return zx::engine().scenes().findComponent<RaceAutopilot>(true);
}

void call(const UIControlMessenger::Action& action) {
    if (action) action();
}

}  // namespace

void RaceAutopilot::setOn(bool on) {
    RaceAutopilot* pilot = current();
    if (on && !pilot) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        o.add<RaceAutopilot>();
        return;
    }
    if (!on && pilot) {
        pilot->steer(Tilt::None, false);
        pilot->object().destroy();
    }
}

bool RaceAutopilot::isOn() {
    return current() != nullptr;
}

void RaceAutopilot::steer(Tilt tilt, bool turbo) {
    if (!RaceLogic::HasInstance()) return;
    RaceLogic& race = RaceLogic::instance();
    if (!race.gui || !race.gui->uIControlMessenger) return;
    UIControlMessenger& controls = *race.gui->uIControlMessenger;
    if (tilt != tilt_) {
        if (tilt_ != Tilt::None) call(controls.onRotateStop);
        if (tilt == Tilt::Left) call(controls.onRotateLeft);
        if (tilt == Tilt::Right) call(controls.onRotateRight);
        tilt_ = tilt;
    }
    if (turbo != turbo_) {
        call(turbo ? controls.onPower : controls.onPowerStop);
        turbo_ = turbo;
    }
}

void RaceAutopilot::update() {
    if (!RaceLogic::HasInstance() || Game::currentState() != Game::gameState::Race) {
        tilt_ = Tilt::None;
        turbo_ = false;
        return;
    }
    RaceLogic& race = RaceLogic::instance();
    if (!race.car || !race.car->object().activeInHierarchy()) return;
    zx::Object& car = race.car->object();
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    // The ground is looked for under the car's own floor, not straight down: in a ring loop the
    // ring is the ground, and a car riding it upside down must be let ride, not turned back.
    const float turn = car.rotation() * std::numbers::pi_v<float> / 180;
    const zx::Vec2 down{std::sin(turn), -std::cos(turn)};
    const auto ground =
        physics.raycast(car.position(), down, kGroundProbe, physics.mask({"Ground"}));
    // Over a pit or in the air the car is kept flat; on the ground it follows the slope.
    float slope = 0;
    if (ground)
        slope = std::atan2(-ground->normal.x, ground->normal.y) * 180 / std::numbers::pi_v<float>;
    const float error = wrapDegrees(car.rotation() - slope);
    Tilt tilt = Tilt::None;
    if (error > levelTolerance) tilt = Tilt::Right;
    if (error < -levelTolerance) tilt = Tilt::Left;

    const zx::Body* body = car.get<zx::Body>();
    const float speed = body ? body->velocity().x : 0;
    const bool level = std::abs(error) < levelTolerance;
    steer(tilt, ground && level && speed < turboBelowSpeed);
}

}  // namespace game
