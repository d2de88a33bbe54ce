// What the slot machine's sources share: showing its parts, and waiting for its clips.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace game::slots {

constexpr const char* kLeverDown = "lever";

inline void showObject(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
inline void showText(const zx::Ref<zx::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
inline void setInput(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->interactable = on;
}

/// Waits while `anim` plays (at once when there is none).
inline zx::Routine whilePlaying(zx::Ref<zx::Animation> anim) {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
}

inline void rewind(const zx::Ref<zx::Animation>& anim, const char* clip) {
    if (!anim) return;
    anim->setTime(clip, 0);
    anim->stop(clip);
}

}  // namespace game::slots
