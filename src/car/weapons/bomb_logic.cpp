/*
 * Carries a dropped bomb from record to blast. The bomb method copies the template's settings into
 * a record, update ages the records and hands the expired ones to explosion, and OnCollision
 * merely moves a record to the end of its fuse. The blast itself is the inherited circle cast;
 * what follows depends on the kind. Fragments are flown by CannonballLogic and report back through
 * callbacks, while fire and shocks run as routines over many frames. The callbacks read the shared
 * damage members when a fragment lands, not when it is launched.
 */
#include "car/weapons/bomb_logic.h"

#include "car/car2d_controller.h"
#include "car/car_race_link.h"
#include "car/modules/engine_module.h"
#include "car/weapons/bomb_item.h"
#include "car/weapons/cannonball_logic.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/parts/wheel_car_keeper.h"
#include "objects/effects/gravity_bomb.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/scene_singleton.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace game {

ZX_COMPONENT(BombLogic);

namespace {

constexpr std::string_view kFuseSound = "gfx_bomb_01_sn";
constexpr std::string_view kTouchSound = "exp_tnt_05_sn";
constexpr int kTicks = 10;  ///< A burn or a shock is dealt in ten equal parts.

bool isPlayerCar(const zx::Object& o) {
    return o.tag() == "CarMain" || o.tag() == "CarMainChild";
}

/// The enemy car a blast body belongs to, through the keeper on its wheels.
Car2DAIController* enemyOf(zx::Body& body) {
    // The tag is tested first, so a body with another tag gives null whether or not it has a
    // keeper. An enemy body without a keeper gives null too, and callers must expect that.
    if (body.object().tag() != "CarEnemy") return nullptr;
    const WheelCarKeeper* keeper = body.object().get<WheelCarKeeper>();
    return keeper ? keeper->aiController.get() : nullptr;
}

/// The first child of the car whose lower-case name holds "shock": where its shock shows.
zx::Object* shockPoint(zx::Object& car) {
    for (int i = 0; i < car.childCount(); ++i) {
        std::string name = car.child(i).name();
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative for non-ASCII letters, hence the cast to unsigned char first.
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (name.find("shock") != std::string::npos) return &car.child(i);
    }
    return nullptr;
}

}  // namespace

BombLogic& BombLogic::instance() {
    return instance_ ? *instance_ : findOrCreate<BombLogic>(objectName);
}

void BombLogic::awake() {
    BombCommonLogic::awake();
    // The first manager to wake stays the shared one; a second one does not replace it.
    if (!instance_) instance_ = this;
    // The pointer is static and would otherwise keep its old value after the engine has gone down.
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void BombLogic::onDestroy() {
    // A duplicate that is destroyed must not clear the pointer to the manager still in use.
    if (instance_ == this) instance_ = nullptr;
}

zx::Object& BombLogic::bomb(zx::Object& transform) {
    Object record;
    // The record holds a copy of the settings, so changing the template's component after this
    // call does not alter a bomb already under its fuse.
    record.transform = transform;
    if (const BombItem* item = transform.get<BombItem>()) {
        const BombItem::Object& s = item->settings;
        record.type = s.type;
        record.lifeTime = s.lifeTime;
        record.radius = s.radius;
        record.PercentForRadiusInCentre = s.PercentForRadiusInCen;
        record.impulse = s.impulse;
        record.damage = s.maxDamage;
        record.fragmentCount = s.fragmentCount;
        record.fragmentSpeed = s.fragmentSpeed;
        record.fragmentGravityScale = s.fragmentGravityScale;
        record.fragmentCloudWidth = s.fragmentCloudWidth;
        record.fragmentLifeTime = s.fragmentLifeTime;
        record.fragmentDamage = s.fragmentDamage;
        record.efectDamage = s.efectDamage;
        record.efectDuration = s.efectDuration;
        record.mainCarCollision = s.mainCarCollision;
    } else {
        zx::log::warn("Use default bomb settings, because BombItem component does'n finded!");
    }
    activeObjects.push_back(record);
    // Wakes the fuse loop, which update switches off again once the list is empty.
    isUpdate = true;
    return transform;
}

void BombLogic::OnCollision(zx::Object& transform) {
    Audio::PlayAsync(kTouchSound);
    auto it = std::find_if(activeObjects.begin(), activeObjects.end(),
                           [&](const Object& r) { return r.transform.get() == &transform; });
    // Only the time is moved, so the blast does not run inside the collision callback. Since
    // update treats a time equal to the fuse as due, the next update sets the bomb off. An object
    // without a record just plays the sound.
    if (it != activeObjects.end() && !isPlayerCar(transform)) it->time = it->lifeTime;
}

void BombLogic::update() {
    // Flames outlive the bombs that lit them, so they are moved before the early return that skips
    // the fuse work.
    moveFlames();
    if (!isUpdate) return;
    const float dt = float(zx::engine().time().deltaTime());
    // Blasts may drop bombs of their own: go by index over the records as they were.
    std::vector<Object> due;
    for (Object& r : activeObjects) r.time += dt;
    for (auto it = activeObjects.begin(); it != activeObjects.end();) {
        if (it->time < it->lifeTime) {
            ++it;
            continue;
        }
        // The record is copied out before erase destroys it. As erase returns the next element,
        // the iterator is advanced by hand only for bombs that stay.
        due.push_back(*it);
        it = activeObjects.erase(it);
    }
    for (const Object& r : due) {
        // The bomb is hidden but its reference is still held, so explosion can read the position
        // from it.
        if (r.transform) r.transform->setActive(false);
        explosion(r);
    }
    // Tested after the blasts: a bomb dropped by one of them is already in the list and keeps the
    // loop awake.
    if (activeObjects.empty()) isUpdate = false;
}

void BombLogic::explosion(const Object& record) {
    // A record whose object no longer exists ends without any blast, as there is no position to
    // centre it on.
    if (!record.transform) return;
    const zx::Vec2 at = record.transform->position();
    // An upgraded bomb of the race's car hits with the upgrade's damage.
    const CarRaceLink& link = CarRaceLink::current();
    // The link's playerCar may be unset or may return null; in both cases the record's own damage
    // is used.
    const Car2DController* car = link.playerCar ? link.playerCar() : nullptr;
    const float damage = car && car->BombIsUpgraded ? car->BombDamage : record.damage;
    const std::vector<zx::Ref<zx::Body>> bodies =
        Explosion(at, record.radius, record.impulse, damage, record.PercentForRadiusInCentre,
                  record.type == types::IMPROBABILITY, record.type == types::GRAVITY, false, false);
    Audio::Stop(SoundId{std::string(kFuseSound)});
    const bool pool = Pool::exists();

    switch (record.type) {
        case types::DEFAULT:
            if (pool) Pool::Animate(Pool::Explosion::exp25, at);
            break;
        case types::FRAGMENT:
            exp1FragmentDamage = float(record.fragmentDamage);
            // One flag serves several kinds of bomb and is read when a fragment lands and again at
            // each part of a burn, so it must be set before the fragments are launched.
            isMainCarDamaged = record.mainCarCollision;
            if (pool) Pool::Animate(Pool::Explosion::exp25, at);
            launchFragments(record, Pool::Name(Pool::Bombs::bomb3_1), false,
                            [this](zx::Object* body, zx::Vec2 where) {
                                // The body is null when the fragment ran out of flight time. It
                                // then hurts nobody, but the explosion is still shown where it
                                // ended.
                                fragmentHit(body, exp1FragmentDamage);
                                if (Pool::exists())
                                    Pool::Animate(Pool::Explosion::exp27, where, "GUI");
                            });
            break;
        case types::FRAGMENT_FIRE:
            fireDuration = record.efectDuration;
            exp2FragmentDamage = float(record.fragmentDamage);
            fireDamage = record.efectDamage;
            isMainCarDamaged = record.mainCarCollision;
            if (pool) Pool::Animate(Pool::Explosion::exp25, at);
            launchFragments(record, Pool::Name(Pool::Bonus::flame), false,
                            [this](zx::Object* body, zx::Vec2 where) {
                                fragmentHit(body, exp2FragmentDamage);
                                // Only a struck body can burn; a fragment that ends in the air
                                // leaves no flame. The fragment's own damage is dealt first and
                                // the burn comes on top.
                                if (body) setOnFire(*body, where);
                            });
            Audio::PlayAsync("exp_bomb_fire");
            break;
        case types::FRAGMENT_ELECTRO: {
            shockWaveDuration = record.efectDuration;
            exp3FragmentDamage = float(record.fragmentDamage);
            shockWaveDamage = record.efectDamage;
            isMainCarDamaged = record.mainCarCollision;
            if (pool) Pool::Animate(Pool::Name(Pool::Bonus::electro), at);
            std::vector<Car2DAIController*> shocked;
            for (const zx::Ref<zx::Body>& b : bodies) {
                Car2DAIController* car = b ? enemyOf(*b) : nullptr;
                // The blast lists a body once per collider, and several bodies may lead to the
                // same car. Without this check one bomb would start several shocks on one car,
                // each dealing the full damage.
                if (!car || std::find(shocked.begin(), shocked.end(), car) != shocked.end())
                    continue;
                shocked.push_back(car);
                start(shock(zx::Ref<Car2DAIController>(car), shockWaveDamage, shockWaveDuration));
            }
            Audio::PlayAsync("exp_bomb_electric");
            break;
        }
        case types::CLUSTER:
            exp4FragmentDamage = float(record.fragmentDamage);
            isMainCarDamaged = record.mainCarCollision;
            if (pool) Pool::Animate(Pool::Explosion::exp25, at);
            launchFragments(record, Pool::Name(Pool::Bombs::bomb5_1), true,
                            [this](zx::Object* body, zx::Vec2 where) {
                                fragmentHit(body, exp4FragmentDamage);
                                if (Pool::exists()) Pool::Animate(Pool::Explosion::exp25, where);
                                Audio::PlayAsync(kTouchSound);
                            });
            break;
        case types::GRAVITY: {
            exp5FragmentDamage = float(record.fragmentDamage);
            zx::Object* pull = pool ? Pool::Animate(Pool::Name(Pool::Bonus::boomb), at) : nullptr;
            if (GravityBomb* gravity = pull ? pull->get<GravityBomb>() : nullptr) {
                gravity->targets = bodies;
                // The gravity flag made Explosion push without hurting, so the bomb's damage is
                // handed on here. Targets and damage are both set before Init runs.
                gravity->damageGravity = damage;
                gravity->Init();
            }
            launchFragments(record, Pool::Name(Pool::Bonus::flame), false,
                            [this](zx::Object* body, zx::Vec2 where) {
                                fragmentHit(body, exp5FragmentDamage);
                                if (Pool::exists()) Pool::Animate(Pool::Explosion::exp25, where);
                            });
            break;
        }
        case types::IMPROBABILITY:
            if (pool) Pool::Animate(Pool::Explosion::polymorph_explosion, at);
            Audio::PlayAsync("exp_bomb_polymorph");
            break;
    }
}

void BombLogic::launchFragments(const Object& record, const std::string& name, bool withSound,
                                std::function<void(zx::Object*, zx::Vec2)> landed) {
    if (record.fragmentCount <= 0 || !record.transform) return;
    const zx::Vec2 from = record.transform->position();
    zx::Random& random = zx::engine().random();
    for (int i = 0; i < record.fragmentCount; ++i) {
        // Without a pool, or when it gives no object, the fragment flies unseen: the flight is
        // still computed and the landing callback still runs.
        zx::Object* fragment = Pool::exists() ? Pool::instance().GetObject(name) : nullptr;
        if (fragment) fragment->setPosition(from);
        // The direction is not normalised, so its length scales the launch speed. The vertical
        // part is at least 0.35, so each fragment starts upward. With speed 20, a direction of
        // (0.5, 0.8) gives a velocity of (10, 16).
        const zx::Vec2 direction(
            random.range(-record.fragmentCloudWidth, record.fragmentCloudWidth),
            random.range(0.35f, 1.0f));
        if (withSound) Audio::PlayAsync("exp_bomb");
        CannonballLogic::instance().fireBullets(
            landed, fragment, from, direction, float(record.fragmentSpeed), record.fragmentLifeTime,
            record.fragmentGravityScale);
    }
}

void BombLogic::fragmentHit(zx::Object* body, float damage) const {
    if (!body || (!isMainCarDamaged && isPlayerCar(*body))) return;
    // The cast drops any fraction, so 7.9 would take 7 health.
    body->sendMessageUpwards("ChangeHealth", -float(int(damage)));
}

void BombLogic::setOnFire(zx::Object& body, zx::Vec2 where) {
    zx::Object* flame =
        Pool::exists() ? Pool::Animate(Pool::Name(Pool::Bonus::flame), where, "GUI") : nullptr;
    const zx::Vec2 to = body.position() - where;
    cc burning;
    if (flame) burning.fire = *flame;
    burning.target = body;
    burning.dist = glm::length(to);
    burning.angle = std::atan2(to.y, to.x);
    // The entry is added even when no flame object could be had, because burn removes one entry
    // for this body when it ends.
    lis.push_back(burning);
    // Damage and duration are passed by value, so a later fire bomb does not change a burn already
    // under way.
    start(burn(zx::Ref<zx::Object>(body), fireDamage, fireDuration));
}

void BombLogic::moveFlames() {
    for (const cc& burning : lis) {
        if (!burning.target || !burning.fire) continue;
        // The stored angle points from the hit to the body, so half a turn is taken off to point
        // back from the body to the flame. For a body at (5, 0) with rotation 0 hit at (3, 0), the
        // distance is 2 and the angle 0, which gives 5 + 2 cos(-pi) = 3 again.
        const float r = burning.target->rotation() * std::numbers::pi_v<float> / 180.0f -
                        std::numbers::pi_v<float>;
        const zx::Vec2 at =
            burning.target->position() +
            burning.dist * zx::Vec2(std::cos(r + burning.angle), std::sin(r + burning.angle));
        burning.fire->setPosition(at);
    }
}

zx::Routine BombLogic::burn(zx::Ref<zx::Object> body, float damage, float duration) {
    // Kept only to be compared with the entries' targets; it is not dereferenced, as the body may
    // be gone by the end of the burn.
    const zx::Object* key = body.get();
    for (int tick = 0; tick < kTicks; ++tick) {
        // The wait comes before the damage: 30 over 5 seconds takes 3 every half second, the first
        // after half a second. The body is tested again after each wait because it may vanish
        // meanwhile.
        co_await zx::seconds(duration / kTicks);
        if (body && (isMainCarDamaged || !isPlayerCar(*body)))
            body->sendMessageUpwards("ChangeHealth", -(damage / kTicks));
    }
    // The flame stops following the body it burnt.
    auto it = std::find_if(lis.begin(), lis.end(),
                           [key](const cc& c) { return c.target.get() == key || !c.target; });
    // One entry is removed per burn, so a body hit twice keeps an entry until its second burn
    // ends. Entries whose target is gone match as well, which clears them out.
    if (it != lis.end()) lis.erase(it);
}

zx::Routine BombLogic::shock(zx::Ref<Car2DAIController> car, float damage, float duration) {
    if (!car || !car->object().activeInHierarchy()) co_return;
    // The engine is switched off and broken for the whole shock; the end of the routine undoes
    // both steps in reverse order.
    car->EngineModule().setModuleEnabled(false);
    car->EngineModule().Break(true);
    zx::Object* effect = Pool::exists() ? Pool::Animate(Pool::Name(Pool::Bonus::electro_effect),
                                                        car->object().position())
                                        : nullptr;
    zx::Ref<zx::Object> spark = effect ? zx::Ref<zx::Object>(*effect) : zx::Ref<zx::Object>();
    zx::Object* point = shockPoint(car->object());
    // Without a shock point the effect follows the car's own object and keeps its own scale.
    zx::Ref<zx::Object> at =
        point ? zx::Ref<zx::Object>(*point) : zx::Ref<zx::Object>(car->object());
    if (spark && point) spark->setLocalScale(point->localScale());
    // Each part is a whole number of at least 1: damage 25 gives 2 per tick and 20 in all, damage
    // 5 gives 1 per tick and 10 in all.
    const float each = std::trunc(std::max(1.0f, damage / kTicks));
    const double wait = duration / kTicks;
    // Starting at zero deals the first part at once, unlike a burn. Ten parts thus need nine
    // waits, and the loop leaves straight after the tenth.
    double untilTick = 0;
    for (int tick = 0; tick < kTicks;) {
        // The routine resumes once per frame, and the car may have been destroyed or switched off
        // in between, so this is tested before each use.
        if (!car || !car->object().activeInHierarchy()) break;
        if (spark && at) {
            spark->setPosition(at->position());
            spark->setRotation(at->rotation());
        }
        if (untilTick <= 0) {
            car->HealthModule().ChangeHealth(-each);
            ++tick;
            untilTick = wait;
            if (tick == kTicks) break;
        }
        co_await zx::nextFrame();
        untilTick -= zx::engine().time().deltaTime();
    }
    // The loop may have ended because the car is gone, so the engine is touched only after testing
    // again.
    if (car && car->object().activeInHierarchy()) {
        car->EngineModule().Break(false);
        car->EngineModule().setModuleEnabled(true);
    }
    // Reached however the loop ended, so the effect is not left showing after the shock.
    if (spark) spark->setActive(false);
}

}  // namespace game
