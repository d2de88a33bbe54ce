// Game time: a fixed 60 frames a second, scaled by the time scale; physics every 0.02 s of it.
#pragma once

namespace zx {

class Time {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kFixedStep = 0.02;

    /// Seconds of game time this frame (or kFixedStep inside a physics step).
    float deltaTime() const { return inFixedStep_ ? float(kFixedStep) : float(kFrame * scale_); }
    float unscaledDeltaTime() const { return float(kFrame); }
    float fixedDeltaTime() const { return float(kFixedStep); }
    /// Game seconds since the start; stops while the scale is 0.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    /// Seconds of frames run since the start, whatever the scale.
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return float(scale_); }
    void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    long long frameCount() const { return frames_; }
    bool inFixedStep() const { return inFixedStep_; }
    /// How far the frame stands between the last physics step and the next, 0..1, for drawing.
    float interpolation() const;

private:
    friend class Engine;
    /// Advances one frame; returns the number of physics steps due.
    int beginFrame();
    void beginFixedStep();
    void endFixedStep();

    double scale_ = 1.0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    long long frames_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace zx
