/*
 * Runs two routines from onEnable, one for flips and one for air time. The flip routine adds up
 * the rotation between physics steps and, at the threshold, hands over to flipped, which keeps the
 * streak and starts a new count. The air routine adds frame times while the car is off the ground
 * and reports the sum on landing. Both report through the current CarRaceLink and skip callbacks
 * that are not set.
 */
#include "car/car_observer.h"

#include "car/car2d_controller.h"
#include "car/car_race_link.h"
#include "core/pool/pool.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::CarObserver, "CarObserver", CarObserver);

namespace game {

namespace {
// fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
float angle360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
}  // namespace

void CarObserver::fields(zx::Fields& f) {
    f("NitroForBackFlip", NitroForBackFlip)("NitroForFrontFlip", NitroForFrontFlip);
}

void CarObserver::onEnable() {
    CheckFlip = true;
    start(flipWatch());
    start(airWatch());
}

zx::Routine CarObserver::flipWatch() {
    while (CheckFlip) {
        const float before = angle360(object().rotation());
        co_await zx::nextPhysicsStep();
        const float d = angle360(object().rotation()) - before;
        // A step across 0/360 reads as a jump of nearly a whole turn: it is left out.
        if (std::abs(d) < 180.0f) rotAccum -= d;
        if (std::abs(rotAccum) >= kFlipDegrees) flipped(rotAccum >= 0 ? 1.0f : -1.0f);
    }
}

void CarObserver::flipped(float sign) {
    // A streak of 0 counts as the front side. From 2, a back flip gives -1, not 1; from -1 it
    // gives -2.
    const bool sameWay = (flipCount_ >= 0) == (sign > 0);
    flipCount_ = sameWay ? int8_t(flipCount_ + int(sign)) : int8_t(sign);
    const bool front = flipCount_ > 0;
    const CarRaceLink& link = CarRaceLink::current();
    if (link.flip) link.flip(front, front ? NitroForFrontFlip : NitroForBackFlip);
    if (Pool::exists()) Pool::Animate(Pool::Name(Pool::Bonus::flip), object().position());
    rotAccum = 0;
}

zx::Routine CarObserver::airWatch() {
    car = object().get<Car2DController>();
    airTime_ = 0;
    // Without a controller the car counts as grounded, so no air time builds up.
    bool wasGrounded = car ? car->IsGrounded : true;
    while (true) {
        const bool grounded = car ? car->IsGrounded : true;
        if (!wasGrounded && grounded) {
            const CarRaceLink& link = CarRaceLink::current();
            if (link.airTime) link.airTime(airTime_);
            airTime_ = 0;
            wasGrounded = true;
        } else if (!grounded) {
            airTime_ += zx::engine().time().deltaTime();
            wasGrounded = grounded;
        }
        co_await zx::nextFrame();
    }
}

}  // namespace game
