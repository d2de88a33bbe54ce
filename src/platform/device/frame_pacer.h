// Keeps the engine at 60 frames a second of real time, whatever the display's own rate.
#pragma once

namespace zx {

class FramePacer {
public:
    /// More frames than this owed at once are dropped: a stall is not replayed at full speed.
    static constexpr int kMaxCatchUp = 4;

    explicit FramePacer(double frameSeconds, double now = 0) : frame_(frameSeconds), next_(now) {}
    /// Frames to run now (0 when ahead); moves the schedule past them.
    int due(double now);
    /// When the next frame is due, seconds on the same clock as `now`.
    double nextDue() const { return next_; }
    /// Starts afresh from now (after a pause), owing one frame.
    void reset(double now) { next_ = now; }

private:
    double frame_;
    double next_;
};

}  // namespace zx
