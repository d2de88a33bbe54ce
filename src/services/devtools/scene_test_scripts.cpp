/*
 * Six small independent components, with each one's state held in its own fields. DemoScript pairs
 * adding a GUI pass with removing it, and TempScript forwards named handlers to the race logic
 * when there is one. PivotRotation, push and run_camera work once per update in fixed steps,
 * without reading the frame time, so their speed follows the frame rate.
 */
#include "services/devtools/scene_test_scripts.h"

#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/immediate_gui.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(DemoScript);
ZX_COMPONENT(ccc);
ZX_COMPONENT(SpawnPreloader);
ZX_COMPONENT(TempScript);
ZX_COMPONENT(PivotRotation);
ZX_COMPONENT(push);
ZX_COMPONENT(run_camera);
ZX_COMPONENT(AnimBomb1);

void DemoScript::onEnable() {
    pass_ = engine().system<zx::ImmediateGui>().add([this] {
        // Half the width less 100 centres the 200-wide block: on a screen 1000 wide it spans 400
        // to 600.
        const float w = float(engine().system<zx::Input>().screenWidth());
        const zx::Vec2 at{w / 2 - 100, 50};
        zx::gui::beginArea({at, at + zx::Vec2(200, 30)}, false);
        zx::gui::textArea("Click Here", {200, 30}, 18);
        zx::gui::endArea();
    });
}

void DemoScript::onDisable() {
    // The callback captures this component, so the pass must be removed before the component goes
    // away.
    if (auto* gui = engine().findSystem<zx::ImmediateGui>()) gui->remove(pass_);
    pass_ = 0;
}

void ccc::onStart() {
    zx::Scene* scene = object().scene();
    if (!scene) return;
    zx::Object& hub = scene->create("Hub");
    hub.add<zx::Body>();
    zx::SpringJoint& spring = hub.add<zx::SpringJoint>();
    spring.setAutoConfigureDistance(false);
    spring.setDistance(5);
}

void TempScript::handlers(zx::Handlers& h) {
    h("SpawnEnemy", [this] { SpawnEnemy(); })("KillEnemy", [this] { KillEnemy(); });
}

void TempScript::SpawnEnemy() {
    if (RaceLogic::HasInstance()) RaceLogic::instance().SpawnSomeCar();
}

void TempScript::KillEnemy() {
    if (RaceLogic::HasInstance()) RaceLogic::instance().KillEnemy();
}

void PivotRotation::update() {
    object().setLocalRotation(object().localRotation() + rotationSpeed * 0.02f);
}

void push::awake() {
    if (!body) body = zx::Ref<zx::Body>(object().get<zx::Body>());
}

void push::update() {
    if (!body) return;
    const zx::Input& input = engine().system<zx::Input>();
    auto held = [&input](std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return input.key(k); });
    };
    if (held({"Up", "Down", "W", "S"})) {
        // Brakes harder the longer it is held.
        zx::Vec2 v = body->velocity();
        // Clamping at zero stops the body without reversing it. With power_break starting at 0, a
        // speed of 0.12 goes 0.12, 0.07, 0 over three frames.
        v.x = v.x > 0 ? std::max(0.0f, v.x - power_break) : std::min(0.0f, v.x + power_break);
        body->setVelocity(v);
        power_break += 0.05f;
        return;
    }
    // Releasing the brake keys makes the next braking start gently again. The spin keys are
    // reached only while not braking, and holding both directions adds two opposite, equal
    // impulses.
    power_break = 0;
    if (input.key("U")) krut_moment += 0.5f;
    if (held({"Right", "D"})) body->addTorque(-krut_moment, zx::ForceMode::Impulse);
    if (held({"Left", "A"})) body->addTorque(krut_moment, zx::ForceMode::Impulse);
}

void run_camera::onStart() {
    lastX_ = object().position().x;
}

void run_camera::update() {
    const float x = object().position().x;
    if (zx::Camera* camera = zx::Camera::main()) {
        zx::Object& o = camera->object();
        o.setPosition(o.position() + zx::Vec2(x - lastX_, 0));
    }
    // Updated even without a main camera, so a camera that appears later does not jump by the
    // distance missed.
    lastX_ = x;
}

}  // namespace game
