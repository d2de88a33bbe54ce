#include "race/autopilot/race_autopilot.h"

#include "car/car2d_controller.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_control_messenger.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace game {

ZX_COMPONENT(RaceAutopilot);

namespace {

constexpr float kGroundProbe = 8;  ///< Units below the car in which ground is looked for.

float wrapDegrees(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

/// The pilot on duty: one switched off earlier in this frame is on its way out and no longer
/// counts.
RaceAutopilot* current() {
    for (RaceAutopilot* pilot : zx::engine().scenes().findComponents<RaceAutopilot>(true))
        if (!pilot->object().destroyPending()) return pilot;
    return nullptr;
}

void call(const UIControlMessenger::Action& action) {
    if (action) action();
}

/// The ground under the car's own floor, not straight down: in a ring loop the ring is the
/// ground, and a car riding it upside down must be let ride, not turned back.
std::optional<zx::CastHit> groundUnder(const zx::Object& car) {
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    const float turn = car.rotation() * std::numbers::pi_v<float> / 180;
    const zx::Vec2 down{std::sin(turn), -std::cos(turn)};
    return physics.raycast(car.position(), down, kGroundProbe, physics.mask({"Ground"}));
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

float RaceAutopilot::leanOf(const zx::Object& car) {
    // Over a pit or in the air the car is kept flat; on the ground it follows the slope.
    float slope = 0;
    if (const auto ground = groundUnder(car))
        slope = std::atan2(-ground->normal.x, ground->normal.y) * 180 / std::numbers::pi_v<float>;
    return wrapDegrees(car.rotation() - slope);
}

bool RaceAutopilot::onGround(const zx::Object& car) {
    return groundUnder(car).has_value();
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
    const zx::Object& car = race.car->object();
    const float error = leanOf(car);
    Tilt tilt = Tilt::None;
    if (error > levelTolerance) tilt = Tilt::Right;
    if (error < -levelTolerance) tilt = Tilt::Left;

    const zx::Body* body = car.get<zx::Body>();
    const float speed = body ? body->velocity().x : 0;
    const bool level = std::abs(error) < levelTolerance;
    steer(tilt, onGround(car) && level && speed < turboBelowSpeed);

    const double now = zx::engine().time().time();
    if (now >= nextBomb_ && enemyBehind(car) && race.gui && race.gui->uIControlMessenger) {
        call(race.gui->uIControlMessenger->onFire);
        nextBomb_ = now + bombPause;
    }
}

bool RaceAutopilot::enemyBehind(const zx::Object& car) const {
    if (!RaceLogic::instance().race) return false;
    const float back = Progress::shop().forward ? -1.0f : 1.0f;
    for (const zx::Ref<Car2DAIController>& enemy : RaceLogic::instance().race->activeAIs) {
        if (!enemy || enemy->dead() || !enemy->object().activeInHierarchy()) continue;
        const zx::Vec2 to = enemy->object().position() - car.position();
        if (to.x * back > 0 && std::abs(to.x) < bombReach && std::abs(to.y) < bombReach)
            return true;
    }
    return false;
}

}  // namespace game
