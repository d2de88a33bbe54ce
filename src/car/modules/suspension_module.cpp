/*
 * Hangs each wheel on a hub object that is tied to the car body by a spring and a slider, then
 * drives the body's tilt. Init and InitAI share one order: store the bodies, build the hubs, mark
 * the module inited, then apply the settings. Afterwards routines do the continuous work: the
 * player's car gets the idle shake, an enemy gets self-righting. Self-righting and Rotate both
 * only write `direction`; fixedUpdate turns it into angular velocity.
 */
#include "car/modules/suspension_module.h"

#include "car/car2d_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::Car2DSuspensionModuleBase, "Car2DSuspensionModuleBase",
                   Car2DSuspensionModuleBase);

namespace game {

void Car2DSuspensionModuleBase::fields(zx::Fields& f) {
    f("MinShake", MinShake)("MaxShake", MaxShake)("ShakeStep", ShakeStep)(
        "HubGravityScale", HubGravityScale)("BodyMass", BodyMass)("WheelMass", WheelMass)(
        "SpringMass", SpringMass)("SpringDistance", SpringDistance)("Distance", Distance)(
        "DistanceSecond", DistanceSecond)("Frequency", Frequency)("MaxFriquency", MaxFriquency)(
        "Dir", Dir)("Damping", Damping)("WheelsFriction", WheelsFriction)("RotationAcceleration",
                                                                          RotationAcceleration)(
        "RotationAccelerationAir", RotationAccelerationAir)("HubLinearDrag", HubLinearDrag)(
        "HubAngularDrag", HubAngularDrag);
}

void Car2DSuspensionModuleBase::Init(zx::Ref<zx::Body> body,
                                     std::vector<zx::Ref<zx::Body>> wheels) {
    Body = body;
    Wheels = std::move(wheels);
    // The player's springs run at Frequency; InitAI leaves MaxFriquency as it was configured.
    MaxFriquency = Frequency;
    buildHubs();
    // Must come after the hubs and before the calls below: UpdateSettings returns early on a
    // module that is not inited, and the shake routine would end on its first pass.
    setModuleInited(true);
    SetFrictionCoeficient(1.0f, 0.5f);
    UpdateSettings();
    startShake();
}

void Car2DSuspensionModuleBase::InitAI(zx::Ref<zx::Body> body,
                                       std::vector<zx::Ref<zx::Body>> wheels, int difficulty) {
    // Set before buildHubs, which gives only enemy hubs their own gravity scale.
    isAI = true;
    Body = body;
    Wheels = std::move(wheels);
    for (auto& w : Wheels) {
        if (!w) continue;
        // The smallest x counts as the rear and the largest as the front, so a single wheel
        // becomes both.
        if (!rearwheel || w->position().x < rearwheel->position().x) rearwheel = w;
        if (!frontwheel || w->position().x > frontwheel->position().x) frontwheel = w;
    }
    buildHubs();
    setModuleInited(true);
    SetFrictionCoeficient(WheelsFriction, 0.5f);
    UpdateSettings();
    Difficult = difficulty;
    if (object().activeInHierarchy()) start(selfRighting());
}

void Car2DSuspensionModuleBase::buildHubs() {
    // An enemy released again is prepared again: the hubs of its last release go first, or its
    // wheels would hang on two sets of springs, each set adding its weight.
    for (zx::Ref<zx::Object>& old : Hubs) {
        if (!old) continue;
        old->setActive(false);
        old->destroy();
    }
    Hubs.clear();
    Springs.clear();
    zx::Object& carBody = Body->object();
    // The share is taken over all entries, null ones included: SpringMass 6 over 3 entries gives
    // each hub 2, even when one entry is null and gets no hub.
    const float share = Wheels.empty() ? 0.0f : 1.0f / float(Wheels.size());
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        zx::Object& hub = carBody.addChild("Hub");
        hub.setPosition(wheel->object().position());
        auto& hubBody = hub.add<zx::Body>();
        if (isAI) hubBody.setGravityScale(HubGravityScale);
        hubBody.setMass(SpringMass * share);
        hubBody.setLinearDrag(HubLinearDrag);
        hubBody.setAngularDrag(HubAngularDrag);
        // The wheel's position in the body's own space serves as the body-side anchor of both the
        // spring and the slider, so the mounting point travels and turns with the car.
        const zx::Vec2 local = carBody.toLocal(hub.position());

        auto& spring = hub.add<zx::SpringJoint>();
        spring.setAutoConfigureConnectedAnchor(false);
        spring.setAutoConfigureDistance(false);
        spring.setConnectedBody(Body);
        spring.setConnectedAnchor(local);
        spring.setAnchor({0.0f, 0.0f});
        spring.setDistance(SpringDistance);

        // The hinge is the wheel's only link to the hub, leaving it free to spin while the spring
        // and slider hold the hub to the body.
        auto& hinge = hub.add<zx::HingeJoint>();
        hinge.setAutoConfigureConnectedAnchor(false);
        hinge.setConnectedBody(wheel);

        auto& slider = hub.add<zx::SliderJoint>();
        slider.setAutoConfigureConnectedAnchor(false);
        slider.setAutoConfigureAngle(false);
        slider.setConnectedBody(Body);
        slider.setConnectedAnchor(local);
        slider.setAnchor({0.0f, 0.0f});
        slider.setAngle(90.0f);
        // The slider confines the hub to one line through its anchor, and these limits stop it
        // from travelling more than Distance from there.
        slider.setLimits(-Distance, 0.0f);
        slider.setUseLimits(true);

        Springs.emplace_back(spring);
        Hubs.emplace_back(hub);
    }
    if (object().activeInHierarchy()) start(springLength());
}

zx::Routine Car2DSuspensionModuleBase::springLength() {
    // During Init and InitAI, UpdateSettings runs after this routine is started and sets the
    // springs to 0.001. Waiting a frame makes SpringDistance the last value written.
    co_await zx::nextFrame();
    for (auto& s : Springs)
        if (s) s->setDistance(SpringDistance);
}

void Car2DSuspensionModuleBase::UpdateSettings() {
    if (!moduleInited() || !Body || !Body->object().activeInHierarchy()) return;
    for (auto& s : Springs) {
        if (!s || !s->object().activeInHierarchy()) {
            // A spring was lost: collect the live ones again from the body.
            Springs.clear();
            for (zx::SpringJoint* j : Body->object().getAllInChildren<zx::SpringJoint>())
                Springs.emplace_back(*j);
            // Clearing Springs has invalidated the iterators of the loop around this, so the whole
            // pass starts over in a new call and this one must return at once.
            UpdateSettings();
            return;
        }
        s->setDampingRatio(Damping);
        s->setFrequency(MaxFriquency);
        s->setDistance(0.001f);
    }
    const float share = Wheels.empty() ? 0.0f : 1.0f / float(Wheels.size());
    for (auto& w : Wheels)
        if (w) w->setMass(WheelMass * share);
    Body->setMass(BodyMass);
    SetFrictionCoeficient(WheelsFriction, 0.5f);
}

void Car2DSuspensionModuleBase::SetFrictionCoeficient(float friction, float /*bounciness*/) {
    const zx::PhysicsMaterial material{std::string(kWheelMaterial), friction, 0.5f};
    for (auto& wheel : Wheels) {
        if (!wheel || !wheel->object().activeInHierarchy()) return;
        for (zx::Collider* c : wheel->object().getAllInChildren<zx::Collider>(true)) {
            // A collider with a material of another name keeps it. One without a material, or with
            // the one set here earlier, gets the new friction, so the name must stay the same
            // between calls.
            if (c->hasMaterial() && c->material().name != kWheelMaterial) continue;
            c->setMaterial(material);
            // The two flips belong together: the flag ends as it began, so a solid collider stays
            // solid.
            c->setTrigger(!c->isTrigger());
            c->setTrigger(!c->isTrigger());
        }
    }
}

void Car2DSuspensionModuleBase::ChangeDifficult(int level) {
    const float percent = level == 1 ? 10.0f : level == 2 ? 20.0f : 0.0f;
    // Only the ground rate grows: 300 becomes 330 at level 1 and 360 at level 2, while other
    // levels leave it unchanged.
    RotationAcceleration += RotationAcceleration / 100.0f * percent;
    IsConfigured = true;
}

float Car2DSuspensionModuleBase::RotationSpeed() const {
    return Body ? Body->angularVelocity() : 0.0f;
}

// Needs Body to be set, so call it after Init or InitAI; RotationSpeed answers 0 without one.
void Car2DSuspensionModuleBase::setRotationSpeed(float degreesPerSecond) {
    Body->setAngularVelocity(degreesPerSecond);
}

float Car2DSuspensionModuleBase::tiltRate() const {
    // Without a controller the car counts as grounded.
    if (!carController || carController->IsGrounded) return RotationAcceleration;
    return RotationAccelerationAir;
}

void Car2DSuspensionModuleBase::fixedUpdate() {
    // With no tilt command the body keeps whatever spin physics gives it. Otherwise the spin is
    // replaced on each physics step, not added to: direction -1 at a rate of 300 holds it at -300
    // degrees per second.
    if (!moduleInited() || !moduleEnabled() || direction == 0 || !Body) return;
    Body->setAngularVelocity(direction * tiltRate());
}

void Car2DSuspensionModuleBase::startShake() {
    if (object().activeInHierarchy()) start(idleShake());
}

// The anchors climb in steps to a random height and fall back to 0, over and over. One `up`
// flag serves all springs, in order.
zx::Routine Car2DSuspensionModuleBase::idleShake() {
    shaking_ = true;
    while (true) {
        if (!moduleInited()) {
            shaking_ = false;
            co_return;
        }
        // A disabled module only pauses the shake; the loop goes on and resumes when it is enabled
        // again.
        if (moduleEnabled()) {
            shakeHeight_ = zx::engine().random().range(MinShake, MaxShake);
            for (auto& s : Springs) {
                // For one spring with a step of 0.015 and a height of 0.02, the anchor goes 0,
                // 0.015, 0.03, then back to 0.015 and 0, and rests one step while the flag turns.
                // It can thus overshoot the height by less than one step. The height is drawn anew
                // on each pass.
                if (s && s->anchor().y < shakeHeight_ && up_)
                    s->setAnchor({0.0f, s->anchor().y + ShakeStep});
                else
                    up_ = false;
                if (s && s->anchor().y > 0 && !up_)
                    s->setAnchor({0.0f, s->anchor().y - ShakeStep});
                else
                    up_ = true;
            }
        }
        co_await zx::nextPhysicsStep();
    }
}

void Car2DSuspensionModuleBase::onModuleEnable() {
    // The routine ends when the module is disabled, so enabling has to start it again.
    if (isAI && object().activeInHierarchy()) start(selfRighting());
}

// Enemies turn themselves back once tilted past about 53.5 degrees.
zx::Routine Car2DSuspensionModuleBase::selfRighting() {
    if (!IsConfigured) ChangeDifficult(Difficult);
    while (moduleEnabled()) {
        float turn = Body ? std::fmod(Body->object().rotation(), 360.0f) : 0.0f;
        if (turn > 180.0f) turn -= 360.0f;
        if (turn <= -180.0f) turn += 360.0f;
        const float halfTurn = turn * 0.5f;
        // Half the angle is used because its sine keeps growing up to a full 180 degrees, where
        // the sine of the whole angle would fall back to 0. A turn of 60 gives 0.5 and direction
        // -1; 50 gives about 0.42 and no command; 270 wraps to -90, gives about -0.71 and
        // direction +1.
        const float z = std::sin(halfTurn * 3.14159265f / 180.0f);
        direction = z > 0.45f ? -1.0f : z < -0.45f ? 1.0f : 0.0f;
        co_await zx::nextFrame();
    }
}

}  // namespace game
