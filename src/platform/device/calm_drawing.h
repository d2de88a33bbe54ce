// Draws a screen that the player has left alone at a calmer rate, so that an idle menu's gentle
// animation does not keep a core busy: the full rate for a moment after a touch, while what
// answered it settles, then a lower rate, then a calm one; the next touch brings the full rate
// back at once.
#pragma once

namespace zx {

class CalmDrawing {
public:
    /// Seconds after a key, a pointer or a window event at the full rate.
    static constexpr double kSettleAfter = 1;
    /// Frames drawn a second from then on until calm.
    static constexpr double kSettlingRate = 30;
    /// Seconds without a key, a pointer or a window event before a screen calms down.
    static constexpr double kCalmAfter = 5;
    /// Frames drawn a second while calm.
    static constexpr double kCalmRate = 5;

    /// The player did something at `now` (seconds on a steady clock).
    void touched(double now) { lastTouch_ = now; }
    /// Whether the frame at `now` may be drawn; `calmAllowed` false (a race) draws every frame.
    bool mayDraw(double now, bool calmAllowed);

private:
    double lastTouch_ = 0;
    double lastDraw_ = -1e9;
};

}  // namespace zx
