/*
 * Casts a circle on a fixed set of layers, pushes each body it finds and works out the health
 * change sent up from that body's object. The mask is built in awake; until then it is zero.
 * Explosion keeps no state between calls and hands back the bodies, so a caller can add effects of
 * its own to them.
 */
#include "car/weapons/bomb_common_logic.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace game {

ZX_COMPONENT(BombCommonLogic);

namespace {

bool isBoss(const zx::Object& o) {
    return o.name().find("BOS") != std::string::npos;
}

}  // namespace

void BombCommonLogic::awake() {
    layerExplosion =
        zx::PhysicsWorld::current().mask({"Objects", "EnemyCar", "Default", "SleepingEnemy"});
}

float BombCommonLogic::Get1_0FromDistance(float value, float maxDistance) {
    return 1.0f - std::clamp(value, 0.0f, maxDistance) / maxDistance;
}

std::vector<zx::Ref<zx::Body>> BombCommonLogic::Explosion(zx::Vec2 position, float radius,
                                                          float power, float damage,
                                                          float percentRadius, bool polymorph,
                                                          bool gravity, bool /*electro*/,
                                                          bool meteor) {
    const float d = gravity ? 0.0f : damage;
    // A radius of 15 with 20 percent casts 15 x 1.8 = 27, and 100 percent casts the plain 15. A
    // body 20 units away is then found with k = 0: no push, but an enemy car there still takes
    // half the damage.
    const float castRadius = radius * ((100.0f - percentRadius) / 100.0f + 1.0f);
    std::vector<zx::CastHit> hits = zx::PhysicsWorld::current().circleCastAll(
        position, castRadius, {0.0f, 0.0f}, 0.0f, layerExplosion);
    if (hits.size() > size_t(maxCount)) hits.resize(size_t(maxCount));

    std::vector<zx::Ref<zx::Body>> found;
    for (const zx::CastHit& hit : hits) {
        if (!hit.object) continue;
        zx::Body* body = hit.object->get<zx::Body>();
        if (!body) continue;
        found.emplace_back(*body);
        zx::Object& o = body->object();
        const float dist = glm::distance(position, body->position());
        const float k = 1.0f - std::min(dist, radius) / radius;
        body->addForce(-hit.normal * power * k);

        // A blast smaller than a unit treats what it reaches as lying at its centre.
        const bool centre = castRadius < 1.0f && k > castRadius;
        // At most one branch applies. With damage 10, an enemy car at k = 0.8 loses 8 and one at k
        // = 0.2 loses 5, the floor; a boss under a meteor loses a tenth of that.
        float delta = 0;
        if (meteor && isBoss(o))
            delta = -(d * (centre ? 1.0f : std::max(k, 0.5f)) / 10.0f);
        else if (centre)
            delta = -d;
        else if (o.tag() == "CarEnemy")
            delta = -(d * std::max(k, 0.5f));
        if (delta != 0) o.sendMessageUpwards("ChangeHealth", delta);
        if (polymorph) o.sendMessageUpwards("Polymorph");
    }
    return found;
}

}  // namespace game
