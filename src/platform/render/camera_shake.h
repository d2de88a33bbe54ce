// A camera shake: a wobble that dies away over its duration, added on top of the follow.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/math.h"

namespace zx {

class Random;

class CameraShake {
public:
    static constexpr std::string_view typeName = "CameraShake";

    float amplitude = 0.3f;   ///< Units of the largest swing at the start.
    float duration = 0.4f;    ///< Game seconds until it is still.
    float decay = 2.0f;       ///< Power of the fall-off: 1 fades linearly, higher fades sooner.
    float frequency = 18.0f;  ///< Swings a second.

    void fields(Fields& f) {
        f("amplitude", amplitude)("duration", duration)("decay", decay)("frequency", frequency);
    }

    /// Starts this shake; a weaker one does not cut a stronger one short.
    void start(const CameraShake& shake, Random& random);
    void stop() { elapsed_ = duration_ = 0; }
    bool active() const { return elapsed_ < duration_; }
    /// Advances by dt game seconds and returns the offset of the camera now.
    Vec2 step(float dt);
    /// Swing the running shake allows now, in units.
    float envelope() const;

private:
    float amplitude_ = 0, duration_ = 0, decay_ = 1, frequency_ = 18, elapsed_ = 0;
    Vec2 phase_{0.0f};
};

}  // namespace zx
