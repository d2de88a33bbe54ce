// The clip steps the race windows share: play a clip and wait for its end, put a clip at its
// first frame or jump it to its end.
#pragma once

#include "platform/scene/routine.h"

#include <string>

namespace zx {
class Animation;
}

namespace game::windows {

/// Plays a clip and returns the wait for its end, polled every frame; a missing player or clip
/// waits one frame.
zx::Wait playAndWait(zx::Animation* anim, const std::string& clip);
/// Plays, sets the time to 0, samples and stops.
void poseAtStart(zx::Animation* anim, const std::string& clip);
/// Plays, sets the time past its end, samples and stops.
void jumpToEnd(zx::Animation* anim, const std::string& clip);

}  // namespace game::windows
