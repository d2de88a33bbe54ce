/*
 * A shot runs as a chain of routines: fixedUpdate drives the enemy and starts the flight, the
 * flight ends in a hook or a retraction, and the cooldown that follows sets canPull again.
 * EnablePull reverses the engine's Dir on every call, so a hook and its release must come in
 * pairs. The members isHarpoonSet, retracting_ and boosted_ record what is under way, and update
 * and onDisable read them to break off a shot when the player's car goes inactive or this
 * component is switched off.
 */
#include "enemies/behaviours/stinger_logic.h"

#include "car/car2d_controller.h"
#include "car/modules/engine_module.h"
#include "car/modules/power_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/behaviours/enemy_player.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/parts/repeat_material.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

void StingerLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("lineRepeater", lineRepeater)("joint", joint)(
        "jointDistance", jointDistance)("pullDistance", pullDistance)("duration", duration)(
        "cooldown", cooldown)("boostEngineCoof", boostEngineCoof)("animation", animation)(
        "clipName", clipName)("harpoonFlyTime", harpoonFlyTime)(
        "harpoonMissChance", harpoonMissChance)("minMissOffsetAngle", minMissOffsetAngle)(
        "maxMissOffsetAngle", maxMissOffsetAngle)("line", line);
}

Car2DController* StingerLogic::target() const {
    return enemyPlayerCar(aiController.get());
}

Car2DEngineModuleBase& StingerLogic::EngineModule() {
    return aiController->EngineModule();
}

Car2DConstructor* StingerLogic::constructor() {
    return aiController ? aiController->constructor.get() : nullptr;
}

bool StingerLogic::isAhead() const {
    return aiController && aiController->isAhead;
}

void StingerLogic::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    // A stinger that is enabled again may fire at once, without waiting out a cooldown.
    canPull = true;
    isPulling = false;
    retracting_ = false;
}

void StingerLogic::onDisable() {
    // Only what this stinger holds is let go: its own catch, rope, tip and engine boost.
    Car2DController* car = target();
    // The player's car is given its drive back only while the race still runs. With no RaceLogic
    // instance the last condition holds by itself, so the car alone decides.
    const bool raceRuns = !RaceLogic::GameIsFinished && car &&
                          !(RaceLogic::HasInstance() && (RaceLogic::instance().gameIsOver ||
                                                         RaceLogic::instance().RaceIsFinished));
    if (isHarpoonSet) {
        if (raceRuns) {
            car->SetHarpoon(false);
            Car2DTurboModule& turbo = car->TurboModule();
            turbo.isUsed = false;
            turbo.setModuleEnabled(true);
            turbo.setEnabled(true);
            turbo.gauge().Enable = true;
        }
        if (joint) {
            joint->setConnectedBody({});
            joint->setEnabled(false);
        }
        isHarpoonSet = isPulling = false;
        // This undoes the reversal made when the harpoon hooked, which is why it sits inside the
        // isHarpoonSet branch. Done without a catch, it would leave the enemy driving the wrong
        // way.
        if (aiController) EngineModule().Dir = -EngineModule().Dir;
    }
    // The boost has its own flag because the saved values mean something only after WaitTime has
    // stored them. Restoring them without it could write the initial zeros into the engine.
    if (boosted_ && aiController) {
        EngineModule().Torque = torqueBefore_;
        EngineModule().MaxSpeed = speedBefore_;
        boosted_ = false;
    }
    releaseTip();
    showRope(false);
}

void StingerLogic::update() {
    Car2DController* car = target();
    // The player's car gone mid-shot: the harpoon is pulled back once, not every frame.
    if (!car || car->object().activeInHierarchy() || retracting_) return;
    if (!isHarpoonSet && !flight_.running()) return;
    // The release runs only for a hooked car. For a harpoon still in flight, Dir has not been
    // reversed yet, so calling it would reverse the drive.
    if (isHarpoonSet) EnablePull(false);
    flight_.stop();
    reel_.stop();
    startRetraction(lastPoint);
}

void StingerLogic::fixedUpdate() {
    Car2DController* car = target();
    if (!car || !aiController || !aiController->Enabled()) return;
    const zx::Vec2 me = aiController->object().position();
    const zx::Vec2 player = car->object().position();
    if (isHarpoonSet) setRope(me, player);
    BasicLogic();
    // The distance test is strict: with the default range of 12, a car 11.9 away is fired at and
    // one exactly 12 away is not.
    if (canPull && !isPulling && !isHarpoonSet && !isAhead() &&
        glm::length(player - me) < pullDistance) {
        // Cleared before the flight starts, so the next physics step cannot fire a second harpoon.
        // It is set again at the end of WaitTime.
        canPull = false;
        flight_ = start(Harpoon());
        if (animation && !clipName.empty() && animation->has(clipName)) {
            animation->setTime(clipName, 0);
            animation->sample();
            animation->stop(clipName);
        }
    }
}

void StingerLogic::BasicLogic() {
    aiController->LookAtTarget();
    EngineModule().Move();
    aiController->EatDelay();
}

zx::Routine StingerLogic::Harpoon() {
    Audio::PlayAsync(kShotSound);
    float clock = 0;
    showRope(true);
    zx::Random& random = engine().random();
    // The outcome is drawn before the harpoon flies. With a miss chance of 0.1, a draw of 0.05
    // misses and a draw of 0.1 or more hits.
    bool hit = random.value() >= harpoonMissChance;
    // A car whose isFollowing flag is set at launch turns the shot into a miss, whatever was
    // drawn.
    if (Car2DController* car = target(); car && car->isFollowing) hit = false;
    float deflection = random.range(minMissOffsetAngle, maxMissOffsetAngle);
    if (random.range(0, 2) == 1) deflection = -deflection;
    // A tip left from an earlier shot is let go first, since the reference to it is about to be
    // replaced.
    releaseTip();
    // Without a pool or a spawned object harpoonEnding stays empty; placeTip then does nothing and
    // the shot goes on with the rope alone.
    if (zx::Object* tip =
            Pool::exists() ? Pool::instance().spawnAtPoint(Pool::Name(Pool::Bullets::StingerBullet),
                                                           aiController->object().position())
                           : nullptr)
        harpoonEnding = zx::Ref<zx::Object>(*tip);

    while (clock < 1) {
        Car2DController* car = target();
        if (!car) co_return;
        car->turboUse = false;
        // The clock counts the share of the flight, not seconds: with a fly time of 2, a frame of
        // 0.02 s adds 0.01, so the flight takes about 100 such frames.
        clock += engine().time().deltaTime() / harpoonFlyTime;
        const zx::Vec2 me = aiController->object().position();
        const zx::Vec2 player = car->object().position();
        float angle = std::atan2(player.y - me.y, player.x - me.x);
        zx::Vec2 end = player;
        if (!hit) {
            angle += glm::radians(deflection);
            // A miss keeps the car's distance but turns the direction. With the enemy at (0, 0),
            // the car at (10, 0) and a deflection of 30 degrees, the end is about (8.66, 5). It is
            // worked out anew each frame, so it moves along with the car.
            end = me + glm::length(player - me) * zx::Vec2(std::cos(angle), std::sin(angle));
            lastPoint = end;
        }
        // The last step can carry the clock past 1; the clamp keeps the tip from overshooting its
        // end.
        const zx::Vec2 tip = me + (end - me) * std::clamp(clock, 0.0f, 1.0f);
        placeTip(tip, glm::degrees(angle));
        setRope(me, tip);
        co_await zx::nextFrame();
        // A freeze ends the flight after this frame, but the outcome drawn at launch still decides
        // between hook and retraction.
        if (aiController->Freeze) clock = 1;
    }
    if (hit) {
        showRope(false);
        releaseTip();
        EnablePull(true);
        reel_ = start(WaitTime(true));
    } else {
        startRetraction(lastPoint);
    }
}

void StingerLogic::EnablePull(bool enable) {
    Car2DController* car = target();
    isHarpoonSet = isPulling = enable;
    if (joint && car) {
        joint->setEnabled(enable);
        // The rope starts at the present distance, so that reeling in shortens it gradually from
        // there.
        joint->setDistance(glm::length(car->object().position() - object().position()));
        zx::Body* body = car->object().get<zx::Body>();
        joint->setConnectedBody(enable && body ? zx::Ref<zx::Body>(*body) : zx::Ref<zx::Body>());
    }
    EngineModule().Dir = -EngineModule().Dir;
    if (car) car->SetHarpoon(enable);
    showRope(enable);
}

// After a hit this boosts the engine, reels in, releases and then cools down; after a miss only
// the cooldown runs.
zx::Routine StingerLogic::WaitTime(bool isSucess) {
    if (isSucess) {
        Car2DEngineModuleBase& e = EngineModule();
        // The values are stored before the factor is applied, and restored by assignment rather
        // than division, so they return exactly, even with a factor of 0.
        torqueBefore_ = e.Torque, speedBefore_ = e.MaxSpeed;
        e.Torque *= boostEngineCoof;
        e.MaxSpeed *= boostEngineCoof;
        boosted_ = true;
        co_await HarpoonPulling();
        EnablePull(false);
        e.Torque = torqueBefore_, e.MaxSpeed = speedBefore_;
        boosted_ = false;
    }
    co_await zx::seconds(cooldown);
    canPull = true;
}

zx::Routine StingerLogic::HarpoonPulling() {
    float clock = 0;
    showRope(true);
    // Reeling starts from the length EnablePull has set, so the hook must come first. From 12 to a
    // jointDistance of 3, half the time gives 12 + (3 - 12) * 0.5 = 7.5.
    const float from = joint ? joint->distance() : 0.0f;
    while (clock < 1) {
        // A freeze jumps to the end: the clamp below sets the rope to jointDistance and the loop
        // stops after this frame.
        if (aiController->Freeze) clock = 1;
        clock += engine().time().deltaTime() / duration;
        if (joint)
            joint->setDistance(from + (jointDistance - from) * std::clamp(clock, 0.0f, 1.0f));
        co_await zx::nextFrame();
    }
}

void StingerLogic::startRetraction(zx::Vec2 from) {
    // Set before the routine starts, so that update already sees the retraction as running.
    retracting_ = true;
    retraction_ = start(HideHarpoon(from));
}

zx::Routine StingerLogic::HideHarpoon(zx::Vec2 from) {
    float clock = 0;
    showRope(true);
    while (clock < 1) {
        // The clock has no divisor here, so pulling back takes one second whatever the distance.
        clock += engine().time().deltaTime();
        const zx::Vec2 me = aiController->object().position();
        // The start point is fixed while the enemy's position is read each frame, so the tip comes
        // home to a moving enemy. From (10, 0) to an enemy at (0, 0), a clock of 0.25 puts it at
        // (7.5, 0).
        const zx::Vec2 tip = from + (me - from) * std::clamp(clock, 0.0f, 1.0f);
        setRope(me, tip);
        placeTip(tip, glm::degrees(std::atan2(from.y - me.y, from.x - me.x)));
        co_await zx::nextFrame();
    }
    releaseTip();
    showRope(false);
    retracting_ = false;
    // The cooldown begins only now, so the retraction's second comes on top of it.
    start(WaitTime(false));
}

void StingerLogic::setRope(zx::Vec2 from, zx::Vec2 to) {
    // The repeater takes precedence; the plain line gets the end points only when there is none.
    if (lineRepeater) {
        lineRepeater->SetPosition(0, from);
        lineRepeater->SetPosition(1, to);
    } else if (line) {
        line->setPosition(0, from);
        line->setPosition(1, to);
    }
}

void StingerLogic::showRope(bool on) {
    if (!line) return;
    line->setEnabled(on);
    line->object().setActive(on);
}

void StingerLogic::placeTip(zx::Vec2 at, float degrees) {
    if (!harpoonEnding) return;
    harpoonEnding->setPosition(at);
    harpoonEnding->setRotation(degrees);
}

void StingerLogic::releaseTip() {
    // The tip is switched off rather than destroyed because it came from the pool. Dropping the
    // reference keeps later calls from moving an object that may be in use elsewhere.
    if (harpoonEnding) harpoonEnding->setActive(false);
    harpoonEnding = {};
}

ZX_COMPONENT(StingerLogic);

}  // namespace game
