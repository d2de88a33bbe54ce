/*
 * Drives three decorative behaviours. Two are endless routines that wait a random time and then
 * act, running from enable to disable; the third looks at its clip every frame and starts it again
 * when it finds it stopped.
 */
#include "core/ui/animation_loops.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/widgets.h"

namespace game {
namespace {

// An empty or reversed range gives low itself, so limits of 1 and 1 give 1 without drawing a
// random number.
float between(float low, float high) {
    return low < high ? zx::engine().cosmeticRandom().range(low, high) : low;
}

}  // namespace

zx::Routine AnimationDelayManager::cycle() {
    for (;;) {
        co_await zx::seconds(between(minimumDelay, maximumDelay));
        if (useRotation) object().setLocalRotation(between(minimumAngle, maximumAngle));
        if (!animation) continue;
        if (animationName.empty()) {
            animation->play();
            // The default clip is not waited for, so the next random delay counts from its start,
            // not its end.
            continue;
        }
        animation->play(animationName);
        // The wait is the default clip's length, whichever clip was named.
        co_await zx::seconds(animation->length(animation->clip));
    }
}

zx::Routine AnimationRotateManager::cycle() {
    for (;;) {
        co_await zx::seconds(between(minimumDelay, maximumDelay));
        object().setLocalRotation(between(minimumAngle, maximumAngle));
    }
}

void AnimationOnPause::onEnable() {
    playIfStopped();
}

void AnimationOnPause::update() {
    playIfStopped();
}

void AnimationOnPause::playIfStopped() {
    if (!animation || !animation->object().activeInHierarchy()) return;
    if (!animation->isPlaying(clipName))
        zx::AnimationDriver::play(*animation, clipName, zx::PlayDirection::Forward);
}

ZX_COMPONENT(AnimationDelayManager);
ZX_COMPONENT(AnimationRotateManager);
ZX_COMPONENT(AnimationOnPause);

}  // namespace game
