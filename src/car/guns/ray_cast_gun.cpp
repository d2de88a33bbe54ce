/*
 * Each update picks a target and either fires or lets the rearm timer run. A shot borrows a ray
 * object, works out its line and starts a fade that switches it off again. Damage is applied
 * separately from the drawing, so scatter, length and obstacles change only what is seen.
 */
#include "car/guns/ray_cast_gun.h"

#include "car/guns/gun_targets.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::RayCastGun, "RayCastGun", RayCastGun);

namespace game {

namespace {

constexpr float kShotVolume = 0.2f;

}  // namespace

void RayCastGun::fields(zx::Fields& f) {
    f("Damage", Damage)("ShootDistanceMin", ShootDistanceMin)("ShootDistanceMax", ShootDistanceMax)(
        "ShootPoint", ShootPoint)("SoundGunShot", SoundGunShot)("CutByTarget", CutByTarget)(
        "DistanceToTarget", DistanceToTarget)("RayLengthMin", RayLengthMin)(
        "RayLengthMax", RayLengthMax)("layerMask", layerMask)("ScatterAngleMax", ScatterAngleMax)(
        "RearmTime", RearmTime)("FadeSpeed", FadeSpeed)("IsShop", IsShop);
}

void RayCastGun::onEnable() {
    // A gun that is switched on again must wait a full RearmTime.
    rearmTimer = 0;
    if (Game::currentState() != Game::gameState::Shop) Pool::instance().Init();
}

Car2DAIController* RayCastGun::Target() const {
    if (IsShop) return ShopTarget.get();
    // Cars behind count too, as the search is not limited to the front.
    return nearestEnemy(object().position(), false, ShootDistanceMax);
}

void RayCastGun::update() {
    Car2DAIController* target = Target();
    if (!target) object().setLocalRotation(0.0f);
    const float distance =
        target ? glm::length(target->object().position() - object().position()) : 0.0f;
    // The timer keeps counting while a target is too near, so the gun can fire as soon as the
    // distance allows. The upper limit matters for ShopTarget, which does not come from the
    // range-limited search.
    if (target && rearmTimer >= RearmTime && distance >= ShootDistanceMin &&
        distance <= ShootDistanceMax) {
        shoot(*target);
        return;
    }
    rearmTimer += zx::engine().time().deltaTime();
}

void RayCastGun::shoot(Car2DAIController& target) {
    if (!SoundGunShot.empty()) Audio::PlayAsync(SoundGunShot, kShotVolume);
    const std::string name = Pool::Name(Pool::Bullets::RayCastBullet);
    zx::Object* ray = IsShop ? (ShopBulletLogic ? ShopBulletLogic(name) : nullptr)
                             : Pool::instance().GetObject(name);
    // Reset even when no ray object was supplied: the shot still counts, and outside the garage it
    // still does damage.
    rearmTimer = 0;
    if (ray) {
        ray->setPosition(object().position());
        ray->setActive(true);
    }

    const zx::Vec2 muzzle = ShootPoint ? ShootPoint->position() : object().position();
    const float facing = object().localScale().x > 0 ? 1.0f : -1.0f;
    // The gun's turn alone: its mirror is what `facing` counts, and counting it twice would send
    // the ray of a gun turned round to an enemy behind out ahead of the car.
    const float turn = glm::radians(object().rotation());
    const zx::Vec2 right{std::cos(turn), std::sin(turn)};
    zx::Random& random = zx::engine().cosmeticRandom();
    // A mirrored gun points along the opposite of its right vector. Turned 30 degrees with a
    // negative x scale, it gives an angle of -150 degrees, down and to the left; unmirrored it
    // stays at 30. Scatter is added after that.
    const float angle = std::atan2(facing * right.y, facing * right.x) +
                        glm::radians(random.range(-ScatterAngleMax, ScatterAngleMax));
    // The length is measured from the muzzle, while the range check in update() uses the gun's own
    // position.
    const float length = DistanceToTarget ? glm::length(target.object().position() - muzzle)
                                          : random.range(RayLengthMin, RayLengthMax);
    zx::Vec2 end = muzzle + length * zx::Vec2(std::cos(angle), std::sin(angle));
    if (CutByTarget)
        if (auto hit = zx::PhysicsWorld::current().linecast(muzzle, end, layerMaskOf(layerMask)))
            end = hit->point;

    if (ray)
        if (auto* line = ray->get<zx::LineRenderer>()) {
            // The points are world positions, so the ray's own transform must not be applied to
            // them.
            line->useWorldSpace = true;
            line->points = {muzzle, end};
            line->startColor.a = line->endColor.a = 1;
            // fade() is static and gets its own Ref and speed, so it needs nothing from the gun
            // and Game can run it.
            zx::Component& owner = Game::exists() ? static_cast<zx::Component&>(Game::instance())
                                                  : static_cast<zx::Component&>(*this);
            owner.start(fade(zx::Ref<zx::Object>(*ray), FadeSpeed));
        }
    if (!IsShop) target.TakeDamage(Damage);
}

zx::Routine RayCastGun::fade(zx::Ref<zx::Object> ray, float fadeSpeed) {
    float alpha = 1;
    while (ray) {
        co_await zx::nextFrame();
        // The ray may have been destroyed during the wait, so it is tested again before use.
        if (!ray) co_return;
        auto* line = ray->get<zx::LineRenderer>();
        if (!line) co_return;
        // With a FadeSpeed of 2 the ray lasts about half a second.
        alpha -= fadeSpeed * zx::engine().time().deltaTime();
        if (alpha < 0) {
            // Alpha goes back to full before the ray is switched off, so its next user does not
            // get a transparent line.
            line->startColor.a = line->endColor.a = 1;
            ray->setActive(false);
            co_return;
        }
        line->startColor.a = line->endColor.a = alpha;
    }
}

}  // namespace game
