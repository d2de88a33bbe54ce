/*
 * Slides backdrop layers towards marker positions, and shows a random choice of child objects at
 * the start. Move replaces the running slides with one routine per layer that has a marker at its
 * index.
 */
#include "garage/lab/shop_parallax.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(ShopParallax);
ZX_COMPONENT(ShopScreenNoise);

void ShopParallax::fields(zx::Fields& f) {
    f("plans", plans)("plansLeft", plansLeft)("plansCenter", plansCenter)("plansRight", plansRight)(
        "moveTime", moveTime);
}

void ShopParallax::Move(int direction) {
    // Stopped slides leave their layers where they are, and the new ones start from there.
    for (zx::RoutineRef& r : slides_) r.stop();
    slides_.clear();
    const auto& markers = direction == -1 ? plansLeft : direction == 1 ? plansRight : plansCenter;
    for (size_t i = 0; i < plans.size(); ++i) {
        if (!plans[i] || i >= markers.size() || !markers[i]) continue;
        slides_.push_back(start(slide(plans[i], plans[i]->position().x, markers[i]->position().x)));
    }
}

zx::Routine ShopParallax::slide(zx::Ref<zx::Object> layer, float startX, float endX) {
    float t = 0.0f;
    while (t < 1.0f && layer) {
        // With moveTime 0.5, a frame of 0.1 s adds 0.2; a moveTime of zero or less finishes in one
        // step.
        t += moveTime > 0.0f ? engine().time().deltaTime() / moveTime : 1.0f;
        const zx::Vec2 p = layer->position();
        layer->setPosition({startX + (endX - startX) * std::clamp(t, 0.0f, 1.0f), p.y});
        co_await zx::nextFrame();
    }
}

void ShopScreenNoise::onStart() {
    std::vector<zx::Object*> pool;
    for (int i = 0; i < object().childCount(); ++i) {
        object().child(i).setActive(false);
        pool.push_back(&object().child(i));
    }
    const int count = std::min(countOfNoisesNeeded, int(pool.size()));
    for (int n = 0; n < count; ++n) {
        const int pick = engine().random().range(0, int(pool.size()));
        pool[size_t(pick)]->setActive(true);
        // Taking the pick out of the pool keeps a child from being chosen twice; count never
        // exceeds the pool, so it cannot run empty.
        pool.erase(pool.begin() + pick);
    }
}

}  // namespace game
