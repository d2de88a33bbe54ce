#include "car/guns/player_gun_aimer.h"

#include "car/guns/gun_targets.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

ZX_COMPONENT_NAMED(game::PlayerGunAimer, "PlayerGunAimer", PlayerGunAimer);

namespace game {

void PlayerGunAimer::fixedUpdate() {
    Car2DAIController* target = nearestEnemy(object().position(), false);
    if (!target || !target->object().activeInHierarchy()) return;
    const zx::Vec2 d = target->object().position() - object().position();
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
