/*
 * Collects the players once in awake, inactive ones included, and splits them into buckets that
 * update visits in turn. A change in an object's active state is therefore picked up within four
 * frames, and players created after awake are not tracked.
 */
#include "world/scene/animator_controller.h"

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

AnimatorController& AnimatorController::CullAll() {
    zx::Scene* scene = zx::engine().scenes().active();
    // Without an active scene the object goes into the persistent one.
    zx::Object& o = scene ? scene->create("_animatorCulling")
                          : zx::engine().scenes().persistent().create("_animatorCulling");
    return o.add<AnimatorController>();
}

void AnimatorController::awake() {
    std::vector<zx::Component*> found;
    if (zx::Scene* scene = object().scene()) {
        for (int i = 0; i < scene->rootCount(); ++i)
            for (auto* a : scene->root(i).getAllInChildren<zx::Animation>(true)) found.push_back(a);
        for (int i = 0; i < scene->rootCount(); ++i)
            for (auto* a : scene->root(i).getAllInChildren<zx::Animator>(true)) found.push_back(a);
    }
    const int n = int(found.size());
    // Ten players give q = 2 and buckets of 2, 2, 2 and 4. With fewer than four players q is 0, so
    // the division is avoided and all of them land in the last bucket.
    const int q = n / kBuckets;
    for (int i = 0; i < n; ++i) {
        // The remainder goes to the last bucket.
        const int bucket = q == 0 ? kBuckets - 1 : std::min(i / q, kBuckets - 1);
        allBehaviours[size_t(bucket)].push_back({found[size_t(i)]->object(), found[size_t(i)]});
    }
}

void AnimatorController::update() {
    auto& bucket = allBehaviours[size_t(step)];
    // Players destroyed since the pass began are dropped, never switched.
    std::erase_if(bucket, [](const template_& t) { return !t.g || !t.b; });
    for (auto& t : bucket) {
        const bool active = t.g->activeInHierarchy();
        if (t.b->enabled() != active) t.b->setEnabled(active);
    }
    step = (step + 1) % kBuckets;
}

ZX_COMPONENT(AnimatorController);

}  // namespace game
