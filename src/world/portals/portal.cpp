#include "world/portals/portal.h"

#include "car/car2d_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(Portal);
ZX_COMPONENT(StartPortal);

namespace {

constexpr float kCentreTime = 0.25f;  ///< Seconds the car takes to reach the portal's centre.

zx::FollowCamera* followCamera() {
    return zx::engine().scenes().findComponent<zx::FollowCamera>();
}

bool isPlayerCar(const zx::Object& o) {
    return o.hasTag("CarMain") || o.hasTag("CarMainChild");
}

}  // namespace

void Portal::onTriggerEnter(const zx::Contact& contact) {
    if (isActivated || !contact.other || !isPlayerCar(*contact.other)) return;
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    zx::Ref<Car2DController> car = RaceLogic::instance().car;
    isActivated = true;
    zx::Object& mock = zx::engine().scenes().active()->create("_cameraMockObject");
    mock.setPosition(car->object().position());
    mockTransform_ = zx::Ref<zx::Object>(&mock);
    if (zx::FollowCamera* follow = followCamera()) {
        follow->removeTarget(car->object());
        follow->addTarget(mock, 1, 1, 0);
    }
    RaceLogic::instance().OnFinish1();
    start(MoveCar(car));
}

zx::Routine Portal::MoveCar(zx::Ref<Car2DController> car) {
    car->SetEnabled(false);
    car->setKinematic(true);
    car->setEnabled(false);
    for (auto& body : car->BodyRegitBodyes()) body->setType(zx::BodyType::Static);
    zx::Object& o = car->object();
    const zx::Vec2 from = o.position();
    const zx::Vec2 centre{object().position().x, from.y};
    for (float t = 0; t < 1;) {
        t += zx::engine().time().deltaTime() / kCentreTime;
        o.setPosition(from + (centre - from) * std::clamp(t, 0.0f, 1.0f));
        o.setRotation(o.rotation() * (1 - std::clamp(t, 0.0f, 1.0f)));
        co_await zx::nextFrame();
    }
    const zx::Vec2 up = FinishPoint ? FinishPoint->position() : centre + zx::Vec2{0, 6};
    const zx::Vec2 scale = o.localScale();
    for (float t = 0; t < 1;) {
        t += zx::engine().time().deltaTime() / TimeNeededForMoveUp;
        // Slow at first, then quicker into the beam.
        const float p = std::clamp(t * t, 0.0f, 1.0f);
        o.setPosition(centre + (up - centre) * p);
        o.setLocalScale(
            {scale.x * (1 + p * (finalScaleX - 1)), scale.y * (1 + p * (finalScaleY - 1))});
        co_await zx::nextFrame();
    }
}

void StartPortal::onEnable() {
    start(WaitForCar());
}

zx::Routine StartPortal::WaitForCar() {
    // The level comes up before the race has its controller and its car.
    co_await zx::until([] { return RaceLogic::HasInstance(); });
    zx::Ref<StartPortal> self = refAs<StartPortal>();
    RaceLogic::instance().OnPlayClickAct = [self] {
        if (self) self->StartCars();
    };
    co_await zx::until([] { return RaceLogic::HasInstance() && RaceLogic::instance().car; });
    isActivated = true;
    car_ = RaceLogic::instance().car;
    car_->setKinematic(true);
}

void StartPortal::StartCars() {
    if (!car_ && RaceLogic::HasInstance()) car_ = RaceLogic::instance().car;
    if (!car_) return;
    car_->setKinematic(false);
    if (zx::FollowCamera* follow = followCamera()) {
        follow->removeAllTargets();
        follow->addTarget(car_->object(), 1, 1, 0);
    }
}

}  // namespace game
