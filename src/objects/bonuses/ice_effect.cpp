/*
 * Two kinds of routine share the work: the bonus goes through the live enemy list on every physics
 * step and gives a pooled block to each car that qualifies and has none yet, and each block then
 * holds its own car frame by frame. The car's old values are kept in the block, not in the bonus.
 * A hold ends by thawing, by the player's touch, by the car going away or by a newer block taking
 * over, and `holding_` is cleared in each case.
 */
#include "objects/bonuses/ice_effect.h"

#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <utility>

namespace game {

ZX_COMPONENT(IceEffecrScript);
ZX_COMPONENT(GlacierScript);

namespace {

constexpr const char* kFreezeSound = "gfx_freeze_02_sn";

bool isBoss(const zx::Object& o) {
    return o.name().find("BOS") != std::string::npos;
}

}  // namespace

void IceEffecrScript::fields(zx::Fields& f) {
    f("_Time", _Time);
}

void IceEffecrScript::onDisable() {
    // Stopped on any switch-off and not at the end of freeze(), so that a run cut short falls
    // silent too. Emptying the handle leaves a second switch-off nothing to stop.
    if (sound_) Audio::Stop(std::exchange(sound_, {}));
}

void IceEffecrScript::Activate(zx::Object*, const EnemyList* targets,
                               std::function<void()> onEndCallBack) {
    sound_ = Audio::Play(loopSound, Audio::soundVolume(), true, false);
    Targets.clear();
    ActiveTargets = targets;
    t = _Time;
    start(freeze(std::move(onEndCallBack)));
}

zx::Routine IceEffecrScript::freeze(std::function<void()> onEndCallBack) {
    while (t > 0) {
        if (ActiveTargets && Pool::exists())
            for (const zx::Ref<Car2DAIController>& car : *ActiveTargets) {
                if (!car || car->dead()) continue;
                zx::Object& o = car->object();
                if (o.name().find("Copter") != std::string::npos) continue;
                // The list is gone through on every step, so without this check a car would get a
                // new block each time.
                if (std::find(Targets.begin(), Targets.end(), &o) != Targets.end()) continue;
                Targets.emplace_back(&o);
                zx::Object* block = Pool::instance().spawnAtPoint(Pool::Name(Pool::Bombs::ice), o);
                GlacierScript* glacier = block ? block->get<GlacierScript>() : nullptr;
                if (!glacier) continue;
                g = zx::Ref<GlacierScript>(glacier);
                // The block gets the time left, not the full time: a car that turns up with 2 s to
                // go is held for 2 s and thaws about when the others do.
                glacier->Init(t, &o, car.get());
            }
        // A frozen car that dies leaves the run.
        std::erase_if(Targets,
                      [](const zx::Ref<zx::Object>& o) { return !o || !o->activeInHierarchy(); });
        t -= engine().time().fixedDeltaTime();
        co_await zx::nextPhysicsStep();
    }
    finish(std::move(onEndCallBack));
}

void GlacierScript::fields(zx::Fields& f) {
    f("time", time)("damage", damage);
}

void GlacierScript::Init(float holdTime, zx::Object* car, Car2DAIController* controller) {
    time = holdTime;
    target = zx::Ref<zx::Object>(car);
    ai = zx::Ref<Car2DAIController>(controller);
    // Has to be settled before hold() starts, since hold() reads the flag to tell whether the
    // car's present values are its own or frozen ones.
    savedValues_ = controller && takeOverFrom(*controller);
    Audio::Play(kFreezeSound, Audio::soundVolume());
    holding_ = true;
    start(hold());
}

bool GlacierScript::takeOverFrom(Car2DAIController& car) {
    // A car frozen again before its old block thawed keeps the values from before the first
    // freeze, not the frozen ones; only the newest block holds it.
    for (GlacierScript* other : engine().scenes().findComponents<GlacierScript>())
        if (other != this && other->holding_ && other->ai == &car) {
            startHealth = other->startHealth;
            startDamage = other->startDamage;
            other->holding_ = false;
            other->object().setActive(false);
            return true;
        }
    return false;
}

void GlacierScript::Kill(float amount) {
    holding_ = false;
    if (ai) {
        ai->EngineModule().Break(false);
        ai->HealthModule().ChangeHealth(-(isBoss(ai->object()) ? amount * 0.5f : amount));
    }
    object().setActive(false);
}

void GlacierScript::onTriggerEnter(const zx::Contact& contact) {
    if (!holding_ || !ai || !contact.other || !isPlayerCar(*contact.other)) return;
    // One more than the health left, because Kill() halves the amount for a boss: at the frozen
    // health of 1 it passes 2, and half of that is still the 1 the boss has.
    Kill(ai->HealthModule().gauge().Value() + 1);
}

zx::Routine GlacierScript::hold() {
    if (!ai) co_return;
    Barrel& health = ai->HealthModule().gauge();
    if (!savedValues_) {
        startHealth = health.Value();
        startDamage = ai->EatDamage;
    }
    health.setValue(1);
    ai->EatDamage = 0;
    ai->EngineModule().Break(true);
    ai->Freeze = true;
    float elapsed = 0;
    while (elapsed <= time) {
        co_await zx::nextFrame();
        // The car can go away during the wait, so it is checked again before each use; nothing is
        // given back to it then.
        if (!ai || !target || !target->activeInHierarchy()) {
            holding_ = false;
            object().setActive(false);
            co_return;
        }
        elapsed += engine().time().deltaTime();
        object().setRotation(target->rotation());
    }
    // The old health has to be back before Kill() takes `damage` from it: 500 less 400 leaves 100.
    // The other way round, the restored value would wipe out the loss.
    ai->HealthModule().gauge().setValue(startHealth);
    ai->Freeze = false;
    ai->EatDamage = startDamage;
    Kill(damage);
}

}  // namespace game
