/*
 * Turns a playback time into curve values. localTime folds an unbounded time into the clip by its
 * wrap mode, and evaluate blends the two keys around a time within one curve. Both only read the
 * clip, so players can share it.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace zx {

CurveValue ClipCurve::evaluate(float time) const {
    CurveValue out;
    if (keys.empty()) return out;
    if (time <= keys.front().time || keys.size() == 1) {
        out.value = keys.front().value;
        out.text = &keys.front().text;
        return out;
    }
    if (time >= keys.back().time) {
        out.value = keys.back().value;
        out.text = &keys.back().text;
        return out;
    }
    // The first key after `time`; the one before it leads.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    // The returns above leave only times strictly between the first and last key, so next has a
    // key before it and is not the end.
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    out.text = &a.text;
    const float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    switch (a.interpolation) {
        case Interpolation::Step:
            u = 0;
            break;
        case Interpolation::Smooth:
            // Flat at both keys: u = 0.25 becomes 0.15625, while 0.5 stays 0.5.
            u = u * u * (3 - 2 * u);
            break;
        case Interpolation::Linear:
            break;
    }
    for (size_t i = 0; i < out.value.size(); ++i)
        out.value[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
    return out;
}

float Clip::localTime(double t) const {
    if (length <= 0) return 0;
    const double len = length;
    switch (wrap) {
        case WrapMode::Loop: {
            double m = std::fmod(t, len);
            // fmod keeps the sign of t: with len 2, -0.5 stays -0.5 and is lifted to 1.5.
            if (m < 0) m += len;
            return float(m);
        }
        case WrapMode::PingPong: {
            double m = std::fmod(t, 2 * len);
            if (m < 0) m += 2 * len;
            // With len 2 the period is 4, so t = 3 is on the way back and shows 1.
            return float(m <= len ? m : 2 * len - m);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return float(std::clamp(t, 0.0, len));
}

}  // namespace zx
