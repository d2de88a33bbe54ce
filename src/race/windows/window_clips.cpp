/*
 * Plays window clips to their end as something a routine can wait for, or sets a window straight
 * to a clip's first or last pose.
 */
#include "race/windows/window_clips.h"

#include "platform/anim/animation.h"
#include "platform/scene/ref.h"

namespace game::windows {

zx::Wait playAndWait(zx::Animation* anim, const std::string& clip) {
    if (!anim || !anim->play(clip)) return zx::nextFrame();
    // The wait also ends if the animation is destroyed, so a routine cannot hang on a closed
    // window.
    zx::Ref<zx::Animation> ref(anim);
    return zx::until([ref] { return !ref || !ref->isPlaying(); });
}

namespace {
void pose(zx::Animation* anim, const std::string& clip, float time) {
    if (!anim || !anim->play(clip)) return;
    anim->setTime(clip, time);
    // Applies the pose at the set time at once, before the clip is stopped.
    anim->sample();
    anim->stop();
}
}  // namespace

void poseAtStart(zx::Animation* anim, const std::string& clip) {
    pose(anim, clip, 0.0f);
}

void jumpToEnd(zx::Animation* anim, const std::string& clip) {
    pose(anim, clip, 10.0f);
}

}  // namespace game::windows
