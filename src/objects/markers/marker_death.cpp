#include "objects/markers/marker_death.h"

#include "car/car2d_controller.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(MarkerDeath);

namespace {

constexpr int kRearmFrames = 60;

}  // namespace

void MarkerDeath::onTriggerEnter(const zx::Contact& contact) {
    rearmAfterRevive();
    if (wasActivated || chek > 0 || !contact.other || !isPlayerCar(*contact.other)) return;
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    wasActivated = true;
    zx::Object& car = RaceLogic::instance().car->object();
    zx::FollowCamera* follow = zx::engine().scenes().findComponent<zx::FollowCamera>();
    if (follow) follow->removeTarget(car);
    ++chek;
    zx::Object& mock = zx::engine().scenes().active()->create("_cameraMockObject");
    mock.setPosition(car.position());
    if (follow) follow->addTarget(mock, 1, 1, 0);
    if (haveToMoveCamera) start(MoveCamera(zx::Ref<zx::Object>(&mock)));
    counter = 0;
    start(WaitForCarToDie());
}

zx::Routine MarkerDeath::WaitForCarToDie() {
    RaceLogic::instance().InMarkerDeath = true;
    co_await zx::seconds(timeToDeath);
    if (RaceLogic::HasInstance()) RaceLogic::instance().EndRace(true);
}

zx::Routine MarkerDeath::MoveCamera(zx::Ref<zx::Object> mock) {
    float progress = 0;
    while (progress < 1) {
        const float dt = zx::engine().time().deltaTime();
        progress += dt / moveTime;
        if (mock) mock->setPosition(mock->position() + moveVector * dt);
        co_await zx::nextFrame();
    }
    if (RaceLogic::HasInstance() && RaceLogic::instance().car) RaceLogic::instance().car->Death();
}

void MarkerDeath::update() {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().GoMarkerDeath) return;
    ++counter;
    rearmAfterRevive();
}

void MarkerDeath::rearmAfterRevive() {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().GoMarkerDeath) return;
    RaceLogic& race = RaceLogic::instance();
    // Counted from the revive itself, so that a pit that was streamed out meanwhile, and
    // counted nothing, still arms again on time.
    if (zx::engine().time().frameCount() - race.GoMarkerDeathFrame <= kRearmFrames) return;
    // Every marker that fired arms again, not only the first to count out: a pit that stayed
    // spent would let the revived car fall for ever.
    for (MarkerDeath* marker : zx::engine().scenes().findComponents<MarkerDeath>(true)) {
        marker->wasActivated = false;
        marker->chek = 0;
        marker->counter = 0;
    }
    race.GoMarkerDeath = false;
}

}  // namespace game
