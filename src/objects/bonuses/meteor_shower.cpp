/*
 * A timed routine drops pooled meteors around the view centre, and each meteor then looks after
 * itself: it falls by physics, explodes on contact and switches itself off. The shower keeps no
 * list of what it dropped, so meteors still in the air when it ends go on falling. Since the
 * objects are used again, a meteor's motion is cleared each time it is switched on.
 */
#include "objects/bonuses/meteor_shower.h"

#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(MeteorShowerScript);
ZX_COMPONENT(MeteorScript);

namespace {

constexpr float kBehind = 10;  ///< Units behind the view centre that meteors may fall.
/// Impacts further behind the player's car than this show no explosion.
constexpr float kShownBehindCar = 3.5f;

// Goes by the object's name, so a pooled meteor has to keep the exact name the pool gives its
// kind.
bool isMeteor(const zx::Object& o) {
    for (Pool::Bombs kind : {Pool::Bombs::meteor1, Pool::Bombs::meteor2, Pool::Bombs::meteor3})
        if (o.name() == Pool::Name(kind)) return true;
    return false;
}

}  // namespace

void MeteorShowerScript::fields(zx::Fields& f) {
    f("_Time", _Time)("Frequency", Frequency)("DeltaPos", DeltaPos)("Radius", Radius);
}

void MeteorShowerScript::onDisable() {
    if (sound_) Audio::Stop(std::exchange(sound_, {}));
}

void MeteorShowerScript::Activate(zx::Object* car, const EnemyList*,
                                  std::function<void()> onEndCallBack) {
    Car = zx::Ref<zx::Object>(car);
    sound_ = Audio::Play(loopSound, Audio::soundVolume(), true, true);
    start(shower(std::move(onEndCallBack)));
}

zx::Routine MeteorShowerScript::shower(std::function<void()> onEndCallBack) {
    time = _Time;
    float clock = 0;
    while (time > 0) {
        // The clock starts at 0, so the first meteor also waits a full interval. Intervals end on
        // a physics step: at 3 a second and a step of 0.02 s, the first step past 0.333 s is at
        // 0.34 s.
        if (clock > 1 / Frequency) {
            SpawnMeteor();
            clock = 0;
        }
        const float dt = engine().time().fixedDeltaTime();
        time -= dt;
        clock += dt;
        co_await zx::nextPhysicsStep();
    }
    finish(std::move(onEndCallBack));
}

void MeteorShowerScript::SpawnMeteor() {
    if (!Car || !Pool::exists()) return;
    zx::Random& random = engine().random();
    const Pool::Bombs kinds[] = {Pool::Bombs::meteor1, Pool::Bombs::meteor2, Pool::Bombs::meteor3};
    const Pool::Bombs kind = kinds[random.range(0, 3)];
    const float r = random.range(-kBehind, Radius);
    // With the view centre at x = 100, no sideways offset and a `Radius` of 20, x lies between 90
    // and 120.
    const zx::Vec2 at{Car->position().x + DeltaPos.x + r, Car->position().y + DeltaPos.y};
    Pool::instance().spawnAtPoint(Pool::Name(kind), at);
}

void MeteorScript::fields(zx::Fields& f) {
    f("Damage", Damage)("Radius", Radius)("Power", Power)("radiuspercent", radiuspercent);
}

void MeteorScript::onEnable() {
    if (zx::Body* body = object().get<zx::Body>()) {
        // The body may still carry the speed and spin of its last fall.
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
}

void MeteorScript::onCollisionEnter(const zx::Contact& contact) {
    // The first check drops further contacts once the meteor has switched itself off, so that one
    // meteor explodes once.
    if (!object().activeInHierarchy() || !contact.other || isMeteor(*contact.other)) return;
    Audio::Play(impactSound, Audio::soundVolume());
    const zx::Vec2 at = object().position();
    Explosion(at, Radius, Power, Damage, radiuspercent, false, false, false, true);
    const RaceLogic* logic = RaceLogic::HasInstance() ? &RaceLogic::instance() : nullptr;
    // Only the picture depends on this; the damage is already done. With the car at x = 50, an
    // impact at 47 is shown and one at 46 is not.
    if (logic && logic->car && logic->car->object().position().x < at.x + kShownBehindCar)
        Pool::Animate(Pool::Explosion::exp26, at);
    object().setActive(false);
}

}  // namespace game
