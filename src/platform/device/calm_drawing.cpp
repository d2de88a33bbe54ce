#include "platform/device/calm_drawing.h"

namespace zx {

bool CalmDrawing::mayDraw(double now, bool calmAllowed) {
    const double since = now - lastTouch_;
    if (calmAllowed && since >= kSettleAfter) {
        const double rate = since < kCalmAfter ? kSettlingRate : kCalmRate;
        // A little short of the gap, so that frames that come on time are not put off by one.
        if (now - lastDraw_ < 0.9 / rate) return false;
    }
    lastDraw_ = now;
    return true;
}

}  // namespace zx
