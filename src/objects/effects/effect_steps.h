// Small steps that the effect components share: cycling through a list, drawing angles and
// sizes, and waiting for a clip to end.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game::effects {

/// Advances a cycling index before its use, so that the first item used is the second of the
/// list (the only one of a list of one). -1 for an empty list.
inline int cycle(int& index, size_t count) {
    if (count == 0) return -1;
    index = (index + 1) % int(count);
    return index;
}

/// A whole number of degrees drawn from [from, to).
inline float angle(int from, int to) {
    return float(zx::engine().cosmeticRandom().range(from, to));
}

inline float draw(float min, float max) {
    return min == max ? min : zx::engine().cosmeticRandom().range(min, max);
}

/// The local scale (s, s) of the effect convention.
inline void scaleTo(zx::Object& o, float s) {
    o.setLocalScale({s, s});
}

inline bool playing(const zx::Ref<zx::Animation>& a) {
    return a && a->isPlaying();
}

/// Waits until the clip player no longer plays (at once when it does not).
inline zx::Wait untilStopped(zx::Ref<zx::Animation> a) {
    return zx::until([a] { return !playing(a); });
}

/// Plays the clip and poses its first frame, then stops: the clip is ready to be shown again.
inline void rewind(zx::Animation& a, const std::string& clip) {
    a.play(clip);
    a.setTime(clip, 0);
    a.sample();
    a.stop();
}

}  // namespace game::effects
