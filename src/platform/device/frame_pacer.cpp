/*
 * Counts owed frames against a schedule that moves in whole frames, so part frames carry over.
 */
#include "platform/device/frame_pacer.h"

#include <cmath>

namespace zx {

int FramePacer::due(double now) {
    if (now < next_) return 0;
    // With frame_ 0.1, next_ 1.0 and now 1.25, 3 frames are owed and next_ becomes 1.3.
    const int owed = int(std::floor((now - next_) / frame_)) + 1;
    if (owed > kMaxCatchUp) {
        next_ = now + frame_;
        return kMaxCatchUp;
    }
    next_ += owed * frame_;
    return owed;
}

}  // namespace zx
