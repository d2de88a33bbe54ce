#include "world/portals/portal.h"

#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/power_module.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

constexpr float kCenterTime = 0.25f;  ///< Seconds the car takes to reach the portal's middle.
// One entry for each swing in ShakeCar. The steps last 0.5, 0.4, 0.3, 0.2 and 0.1 seconds, 1.5 in
// all; a sixth entry would be left with a step of about zero seconds. The closing 0 makes the last
// target level.
constexpr std::array<float, 5> kShakeShares = {0.9f, 0.6f, 0.4f, 0.2f, 0};
constexpr float kFirstShakeStep = 0.5f, kShakeStepShrink = 0.1f;  ///< Seconds.
constexpr float kDriveOutTime = 1.2f;     ///< Seconds before the camera takes the car.
constexpr float kArenaPortalReach = 100;  ///< Units past the start where the arena drops it.

/// The turn from one angle to another the short way round, in degrees.
float shortestTurn(float from, float to) {
    // The remainder lies between -180 and 180: from 350 to 10 the plain difference is -340, which
    // becomes a turn of +20.
    return std::remainder(to - from, 360.0f);
}

float deltaTime() {
    return zx::engine().time().deltaTime();
}

}  // namespace

void PortalBase::fields(zx::Fields& f) {
    f("laser", laser)("particls", particls)("TimeForSpawn", TimeForSpawn)("moveTime", moveTime)(
        "moveVector", moveVector);
}

zx::FollowCamera* PortalBase::follow() {
    zx::Camera* main = zx::Camera::main();
    // Null when there is no main camera or it carries no FollowCamera, so callers test the result
    // before they change targets.
    return main ? main->object().get<zx::FollowCamera>() : nullptr;
}

zx::Routine PortalBase::Cycle() {
    // An empty slot still costs its wait, so the rhythm holds: with three entries and 1 second
    // between them, they start at 0, 1 and 2 seconds.
    for (size_t i = 0; i < particls.size(); ++i) {
        if (particls[i]) particls[i]->play();
        co_await zx::seconds(TimeForSpawn);
    }
}

zx::Routine PortalBase::MoveCamera(zx::Ref<zx::Object> dummy) {
    // The dummy is tested before each step, so the drift ends quietly if it is destroyed or was
    // never made. Over moveTime seconds it travels about moveVector * moveTime.
    for (float t = 0; t < 1 && dummy;) {
        t += deltaTime() / moveTime;
        dummy->setPosition(dummy->position() + moveVector * deltaTime());
        co_await zx::nextFrame();
    }
}

void Portal::fields(zx::Fields& f) {
    PortalBase::fields(f);
    f("IsStart", IsStart)("FinishPoint", FinishPoint)("finalScaleX", finalScaleX)(
        "finalScaleY", finalScaleY)("TimeNeededForMoveUp", TimeNeededForMoveUp)(
        "haveToMoveCamera", haveToMoveCamera)("MoveUpSpeed", MoveUpSpeed)("flag", flag);
}

void Portal::onEnable() {
    if (flag) flag->play();
    if (laser) laser->play("fin");
    start(Cycle());
}

void Portal::onTriggerEnter(const zx::Contact& contact) {
    // The car can touch the trigger with more than one tagged object, so isActivated lets the
    // finish run once. It is set only after the race and its car are found; a contact that comes
    // too early leaves the portal ready for the next one.
    if (isActivated || !contact.other) return;
    if (!contact.other->hasTag("CarMain") && !contact.other->hasTag("CarMainChild")) return;
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    car = RaceLogic::instance().car;
    isActivated = true;
    // The dummy takes the car's place as target at the car's own position, so the view does not
    // follow the car up into the beam. Without a follow camera mockTransform stays null and
    // MoveCamera has nothing to move.
    if (zx::FollowCamera* camera = follow()) {
        camera->removeTarget(car->object());
        zx::Scene* scene = object().scene();
        zx::Object& dummy = scene ? scene->create("_cameraMockObject")
                                  : zx::engine().scenes().active()->create("_cameraMockObject");
        dummy.setPosition(car->object().position());
        mockTransform = dummy;
        camera->addTarget(dummy);
    }
    RaceLogic::instance().OnFinish1();
    start(MoveCar());
}

zx::Routine Portal::MoveCar() {
    // SetEnabled and setEnabled are two different methods that differ only in case, and both are
    // called.
    car->SetEnabled(false);
    car->setKinematic(true);
    car->setEnabled(false);
    // Static bodies do not answer to gravity or forces, which would otherwise work against the
    // positions and rotations written by the routines below.
    for (auto& body : car->BodyRegitBodyes()) body->setType(zx::BodyType::Static);
    // Started without waiting, so the 0.25 second pull runs during the first 0.5 second swing.
    // MoveUp has to wait for the shake, since it writes the position as well.
    start(PutInCenter());
    co_await ShakeCar();
    co_await MoveUp();
}

zx::Routine Portal::PutInCenter() {
    const zx::Vec2 from = car->object().position();
    // Only x is pulled to the portal; the car keeps the height at which it came in.
    const zx::Vec2 to{object().position().x, from.y};
    for (float t = 0; t < 1 && car;) {
        t += deltaTime() / kCenterTime;
        car->object().setPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        co_await zx::nextFrame();
    }
}

zx::Routine Portal::ShakeCar() {
    float stepTime = kFirstShakeStep;
    for (size_t i = 0; i < kShakeShares.size() && car; ++i) {
        const float from = car->object().rotation();
        // The angle as the physics reports it, 0 to 360.
        float a = std::fmod(car->object().rotation(), 360.0f);
        // std::fmod keeps the sign of its input, so -10 stays -10 here and becomes 350.
        if (a < 0) a += 360;
        // Until the last step the target lies on the other side of level: a car at 10 degrees
        // first turns to 0.9 - 10 = -9.1. The last step's target is 0, which sets the car level.
        const float target =
            i + 1 < kShakeShares.size() ? kShakeShares[i] - a : -(a * kShakeShares[i]);
        for (float t = 0; t < 1 && car;) {
            t += deltaTime() / stepTime;
            const float share = std::clamp(t, 0.0f, 1.0f);
            car->object().setRotation(from + shortestTurn(from, target) * share);
            co_await zx::nextFrame();
        }
        stepTime -= kShakeStepShrink;
    }
}

zx::Routine Portal::MoveUp() {
    // Comes before the check below, so the camera drift does not depend on the car or the
    // FinishPoint.
    if (haveToMoveCamera) start(MoveCamera(mockTransform));
    if (!car || !FinishPoint) co_return;
    const zx::Vec2 from = car->object().position();
    const zx::Vec2 to = FinishPoint->position();
    // Scaling starts from the car's own scale. With the default end factors 0.25 and 2, progress
    // 0.35 gives 0.7375 of the width and 1.35 of the height.
    const zx::Vec2 scale = car->object().localScale();
    for (float t = 0;;) {
        // Tested before t grows, so the frame in which t passes 1 is still drawn and the car gets
        // its final place and size.
        if (t >= 1) break;
        t += deltaTime() / TimeNeededForMoveUp;
        // The curve turns time into progress: with the default keys the car has covered 35% of the
        // way after half the time, 0.75 of 1.5 seconds.
        const float p =
            std::clamp(zx::curveAt(MoveUpSpeed, std::clamp(t, 0.0f, 1.0f), t), 0.0f, 1.0f);
        if (!car) co_return;
        car->object().setPosition(from + (to - from) * p);
        // A car that drives the other way is mirrored, and stays so.
        car->object().setLocalScale(
            {scale.x * (1 + p * (finalScaleX - 1)), scale.y * (1 + p * (finalScaleY - 1))});
        co_await zx::nextFrame();
    }
    if (laser) laser->play("fin_hide");
    if (flag) flag->object().setActive(false);
    for (auto& p : particls)
        if (p) p->object().setActive(false);
}

void StartPortal::onEnable() {
    start(WaitForCar());
}

zx::Routine StartPortal::WaitForCar() {
    // The level comes up before the race has its controller, and that before its car.
    co_await zx::until([] { return RaceLogic::HasInstance(); });
    zx::Ref<StartPortal> self = refAs<StartPortal>();
    // The callback belongs to the race and can outlive this portal, which update may destroy; it
    // therefore holds a reference that it tests, not a bare this.
    RaceLogic::instance().OnPlayClickAct = [self] {
        if (self) self->StartCars();
    };
    co_await zx::until([] { return RaceLogic::HasInstance() && RaceLogic::instance().car; });
    if (laser) laser->play();
    start(Cycle());
    isActivated = true;
    car = RaceLogic::instance().car;
    // The hold on the car, which lasts until MoveUp reverses both settings.
    car->setKinematic(true);
    for (auto& body : car->BodyRegitBodyes()) body->setType(zx::BodyType::Static);
}

void StartPortal::StartCars() {
    // The car is still null if the race begins before WaitForCar has stored it.
    if (!car && RaceLogic::HasInstance()) car = RaceLogic::instance().car;
    if (car) start(MoveCar());
}

zx::Routine StartPortal::MoveCar() {
    co_await MoveUp();
}

zx::Routine StartPortal::MoveUp() {
    co_await zx::nextFrame();
    if (!car) co_return;
    car->setKinematic(false);
    // Turbo stays off while the car drives out and returns together with the camera, kDriveOutTime
    // later.
    car->TurboModule().setModuleEnabled(false);
    for (auto& body : car->BodyRegitBodyes()) body->setType(zx::BodyType::Dynamic);
    co_await zx::seconds(kDriveOutTime);
    if (!car) co_return;
    if (zx::FollowCamera* camera = follow()) {
        // Clearing first leaves the car as the camera's only target.
        camera->removeAllTargets();
        camera->addTarget(car->object());
    }
    car->TurboModule().setModuleEnabled(true);
    car->TurboModule().gauge().Enable = true;
}

void StartPortal::update() {
    // Only in the arena is the portal removed while driving: with the start at x = 5 it goes once
    // the car is past x = 105.
    if (!Progress::shop().arena || !RaceLogic::HasInstance()) return;
    RaceLogic& race = RaceLogic::instance();
    if (!race.car || !race.race || !race.race->start()) return;
    if (race.car->object().position().x > race.race->start()->position().x + kArenaPortalReach)
        object().destroy();
}

ZX_COMPONENT(Portal);
ZX_COMPONENT(StartPortal);

}  // namespace game
