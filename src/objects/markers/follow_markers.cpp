/*
 * Takes the player's car out of its own driving and gives it back later. For a carrier, the On
 * marker sets isFollowing and starts a routine on the car, which holds it until an Off marker
 * clears that flag. For a monorail, the On marker puts a MonoRailRide on the car and boards it;
 * the ride records what it needs to undo, and Leave undoes it. Both kinds keep their running state
 * on the car, so the Off marker needs no link to the On marker.
 */
#include "objects/markers/follow_markers.h"

#include "car/car2d_controller.h"
#include "car/gadgets/car2d_gadgets_module.h"
#include "car/look/car_holder.h"
#include "core/audio/audio.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(MarkerFollow);
ZX_COMPONENT(MarkerMono);
ZX_COMPONENT(MonoRailRide);

namespace {

constexpr float kRailMassShare = 0.1f;  ///< The car rides the rail this much lighter.

// Null while there is no race or the race has no car yet, so callers test it each time instead of
// keeping it.
Car2DController* raceCar() {
    return RaceLogic::HasInstance() && RaceLogic::instance().car ? &*RaceLogic::instance().car
                                                                 : nullptr;
}

bool carEntered(const zx::Contact& contact) {
    return contact.other && isPlayerCar(*contact.other);
}

/// Holds the car under the carrier until an Off marker clears the flag; owned by the car.
zx::Routine followCarrier(zx::Ref<Car2DController> car, zx::Ref<zx::DistanceJoint> joint,
                          zx::Ref<zx::Body> carrier) {
    joint->setEnabled(true);
    car->EngineModule().Break(true);
    car->SuspensionModule().setModuleEnabled(false);
    car->GadgetModule().setEnabled(false);
    car->BombModule().setModuleEnabled(false);
    if (zx::Body* root = car->object().get<zx::Body>())
        joint->setConnectedBody(zx::Ref<zx::Body>(root));
    car->object().setRotation(0);
    if (carrier) carrier->setType(zx::BodyType::Dynamic);
    while (car->isFollowing) co_await zx::nextFrame();
    car->EngineModule().Break(false);
    joint->setEnabled(false);
    car->SetEnabled(true);
}

// A solid rail is a plain collider that can carry the carriages; otherwise it is a trigger and
// things pass through.
void setRails(const std::vector<zx::Ref<zx::EdgeCollider>>& rails, bool solid) {
    for (const zx::Ref<zx::EdgeCollider>& r : rails)
        if (r) r->setTrigger(!solid);
}

}  // namespace

// ---- MarkerFollow ----

void MarkerFollow::onTriggerEnter(const zx::Contact& contact) {
    if (!carEntered(contact)) return;
    if (Car2DController* car = raceCar()) {
        if (type == Type::Off) {
            // Clearing the flag is the whole release: the waiting followCarrier routine sees it on
            // a later frame, then frees the brake and the joint itself.
            car->isFollowing = false;
        } else if (DistanceJoint) {
            // Must be set before the routine starts, since followCarrier holds the car only while
            // the flag is true. The routine runs on the car because this marker is switched off
            // below.
            car->isFollowing = true;
            car->start(
                followCarrier(zx::Ref<Car2DController>(car), DistanceJoint, RidigBodyObject));
        }
    }
    object().setActive(false);
}

// ---- MarkerMono ----

void MarkerMono::fields(zx::Fields& f) {
    f("type", type)("RidigBodyObjectwheels1", RidigBodyObjectwheels1)("RidigBodyObjectwheels2",
                                                                      RidigBodyObjectwheels2)(
        "DistanceJointwheels1", DistanceJointwheels1)("DistanceJointwheels2", DistanceJointwheels2)(
        "collider", collider)("Coliders", Coliders)("chek", chek)("checkOn", checkOn)(
        "checkOff", checkOff)("checkCheck", checkCheck);
}

zx::Routine MarkerMono::collect() {
    co_await zx::until([] { return raceCar() != nullptr; });
    // The marker may be enabled more than once, so the list is rebuilt rather than added to.
    masssInChildren.clear();
    for (zx::Body* b : raceCar()->object().getAllInChildren<zx::Body>(true))
        masssInChildren.emplace_back(b);
}

// Each kind has its own one-time flag, which enabling the marker again does not reset. The car's
// other colliders therefore change nothing after the first.
void MarkerMono::onTriggerEnter(const zx::Contact& contact) {
    if (!carEntered(contact)) return;
    if (type == Type::On && checkOn) {
        checkOn = false;
        On();
    } else if (type == Type::Chek && checkCheck) {
        checkCheck = false;
        chek = false;
    } else if (type == Type::Off && checkOff) {
        checkOff = false;
        Off();
    }
}

void MarkerMono::On() {
    Car2DController* car = raceCar();
    if (!car) return;
    // The ride component is reused if the car already has one, so a second rail works on the same
    // record.
    car->object().getOrAdd<MonoRailRide>().Board(*this);
    if (chek) start(magick());
}

void MarkerMono::Off() {
    if (Car2DController* car = raceCar())
        if (auto* ride = car->object().get<MonoRailRide>()) ride->Leave();
}

zx::Routine MarkerMono::magick() {
    // Cleared before the timer looks, so the rail lets the car go only at its Off marker.
    chek = false;
    co_await timer();
}

zx::Routine MarkerMono::timer() {
    co_await zx::seconds(5);
    // Reached with chek false when started through magick, so the wait then ends without a
    // release.
    if (chek) Off();
    chek = false;
}

// ---- MonoRailRide ----

void MonoRailRide::Board(MarkerMono& marker) {
    // An unfinished ride is undone first, or the lightened masses would be recorded as the real
    // ones: a body of 100 rides at 10, and boarding again would store 10 and set 1.
    if (riding_) Leave();
    Car2DController* car = object().get<Car2DController>();
    if (!car) return;
    riding_ = true;
    listen(car);
    sound_ = Audio::PlayAsync("monoreika", 1.0f, true);
    // A copy, so adding the marker's single rail below leaves the marker's own list as it was.
    rails_ = marker.Coliders;
    if (marker.collider) rails_.push_back(marker.collider);
    setRails(rails_, true);
    car->isFollowing = true;
    for (const zx::Ref<zx::Body>& b :
         {marker.RidigBodyObjectwheels1, marker.RidigBodyObjectwheels2})
        if (b) b->setType(zx::BodyType::Dynamic);
    if (car->carHolder) car->carHolder->SetMonoRailJoints(true);
    masses_.clear();
    for (const zx::Ref<zx::Body>& b : marker.masssInChildren)
        if (b) {
            // The full mass is stored before the body is lightened, as Leave restores it from
            // here.
            masses_.emplace_back(b, b->mass());
            b->setMass(b->mass() * kRailMassShare);
        }
    const std::vector<zx::Ref<zx::Body>>& wheels = car->WheelsRigitbodies();
    joints_ = {marker.DistanceJointwheels1, marker.DistanceJointwheels2};
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (!joints_[i]) continue;
        joints_[i]->setEnabled(true);
        // The first joint takes the first wheel and the second the last; a car with a single wheel
        // body hangs both joints on it.
        if (!wheels.empty()) joints_[i]->setConnectedBody(i == 0 ? wheels.front() : wheels.back());
    }
    car->object().setRotation(marker.object().rotation());
}

void MonoRailRide::Leave() {
    // Leave can come from an Off marker, the car's death, disabling or a new boarding; only the
    // first call after a boarding does anything.
    if (!riding_) return;
    riding_ = false;
    Audio::Stop(sound_);
    sound_.reset();
    for (auto& [body, mass] : masses_)
        if (body) body->setMass(mass);
    masses_.clear();
    if (car_) {
        if (car_->carHolder) car_->carHolder->SetMonoRailJoints(false);
        car_->isFollowing = false;
    }
    for (const zx::Ref<zx::HingeJoint>& j : joints_)
        if (j) j->setEnabled(false);
    joints_.clear();
    setRails(rails_, false);
    rails_.clear();
}

void MonoRailRide::listen(Car2DController* car) {
    // Already subscribed to this car, so boarding again does not add a second OnDie handler.
    if (car_.get() == car) return;
    car_ = zx::Ref<Car2DController>(car);
    car->OnDie.add(this, &MonoRailRide::Leave);
}

void MonoRailRide::onDestroy() {
    // The car may outlive this component, and its OnDie must not call into a destroyed ride.
    if (car_) car_->OnDie.remove(this, &MonoRailRide::Leave);
}

}  // namespace game
