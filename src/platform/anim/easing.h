// Easing curves for tweens, and keyframed curves set in scenes (a pulse, a bounce).
#pragma once

#include "platform/scene/fields.h"

#include <vector>

namespace zx {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    /// Smoothstep, 3t^2 - 2t^3.
    Smooth,
};

/// The eased progress for t in 0..1 (back and elastic curves overshoot it).
float ease(Ease curve, float t);

/// One key of a curve: a value at a time with its slopes on either side.
struct Keyframe {
    static constexpr std::string_view typeName = "Keyframe";
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    void fields(Fields& f) {
        f("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
    }
};

/// A curve through keyframes, cubic Hermite between them, held flat beyond the ends.
struct Curve {
    static constexpr std::string_view typeName = "Curve";
    std::vector<Keyframe> keys;
    void fields(Fields& f) { f("keys", keys); }

    float evaluate(float time) const;
    /// Time of the last key (0 for an empty curve).
    float duration() const;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::Ease, {"Linear", 0}, {"InQuad", 1}, {"OutQuad", 2}, {"InOutQuad", 3},
              {"InCubic", 4}, {"OutCubic", 5}, {"InOutCubic", 6}, {"InSine", 7}, {"OutSine", 8},
              {"InOutSine", 9}, {"InBack", 10}, {"OutBack", 11}, {"InOutBack", 12},
              {"OutElastic", 13}, {"OutBounce", 14}, {"Smooth", 15});
