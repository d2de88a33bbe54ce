// Draws a screen that the player has left alone at a calm rate, so that an idle menu's gentle
// animation does not keep a core busy; the first touch brings the full rate back at once.
#pragma once

namespace zx {

class CalmDrawing {
public:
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
    double lastCalmDraw_ = -1e9;
};

}  // namespace zx
