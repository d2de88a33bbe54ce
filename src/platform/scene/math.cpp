/*
 * Builds and inverts 2D transforms, reads hex colours and blends them, and wraps angle
 * differences, all without shared state.
 */
#include "platform/scene/math.h"

#include <charconv>

namespace zx {

Affine Affine::trs(Vec2 position, float degrees, Vec2 scale) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    // Columns: rotated x axis scaled by sx, rotated y axis scaled by sy.
    return {glm::mat2(c * scale.x, s * scale.x, -s * scale.y, c * scale.y), position};
}

Affine Affine::inverse() const {
    const glm::mat2 inv = glm::inverse(m);
    // Solving p = m * q + t for q gives inv * p - inv * t; m needs a non-zero determinant.
    return {inv, -(inv * t)};
}

std::optional<Color> Color::parse(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint8_t c[4] = {0, 0, 0, 255};
    // Seven characters give three pairs, so "#ff8000" keeps alpha at 255; nine give four.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const char* begin = hex.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(begin, begin + 2, c[i], 16);
        if (ec != std::errc() || end != begin + 2) return std::nullopt;
    }
    return rgba(c[0], c[1], c[2], c[3]);
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

float deltaAngle(float from, float to) {
    // fmod keeps the sign: 350 to 10 gives -340, then 20; -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace zx
