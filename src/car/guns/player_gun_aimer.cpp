#include "car/guns/player_gun_aimer.h"

#include "car/guns/gun_targets.h"
#include "car/guns/player_gun.h"
#include "car/guns/ray_cast_gun.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

ZX_COMPONENT_NAMED(game::PlayerGunAimer, "PlayerGunAimer", PlayerGunAimer);

namespace game {

zx::Object* PlayerGunAimer::target() const {
    // In the garage the gun turns to the dummy it fires at, which stays switched off.
    if (auto* gun = object().get<PlayerGun>(); gun && gun->IsShop) return gun->ShopTarget.get();
    if (auto* ray = object().get<RayCastGun>(); ray && ray->IsShop && ray->ShopTarget)
        return &ray->ShopTarget->object();
    Car2DAIController* enemy = nearestEnemy(object().position(), false);
    if (!enemy || !enemy->object().activeInHierarchy()) return nullptr;
    return &enemy->object();
}

void PlayerGunAimer::fixedUpdate() {
    const zx::Object* aimAt = target();
    if (!aimAt) return;
    const zx::Vec2 d = aimAt->position() - object().position();
    const bool right = d.x > 0;
    object().setLocalScale({right ? 1.0f : -1.0f, std::abs(object().localScale().y)});
    float aim = glm::degrees(std::atan2(d.y, d.x));
    if (!right) aim -= 180.0f;
    // The blend runs the short way round, as a turn about the view axis does.
    const float from = object().rotation();
    const float delta = std::remainder(aim - from, 360.0f);
    const float t = std::clamp(zx::engine().time().fixedDeltaTime() * AngularSpeed, 0.0f, 1.0f);
    object().setRotation(from + delta * t);
}

}  // namespace game
