#include "platform/device/calm_drawing.h"

namespace zx {

bool CalmDrawing::mayDraw(double now, bool calmAllowed) {
    if (!calmAllowed || now - lastTouch_ < kCalmAfter) return true;
    if (now - lastCalmDraw_ < 1.0 / kCalmRate) return false;
    lastCalmDraw_ = now;
    return true;
}

}  // namespace zx
