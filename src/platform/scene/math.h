// Small value types shared by every subsystem: 2D vectors, affine transforms, colours, rounding.
#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zx {

using Vec2 = glm::vec2;

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

/// A 2D affine transform: `m` rotates and scales, `t` translates.
struct Affine {
    glm::mat2 m{1.0f};
    Vec2 t{0.0f};

    static Affine trs(Vec2 position, float degrees, Vec2 scale);
    Vec2 apply(Vec2 p) const { return m * p + t; }
    Vec2 applyVector(Vec2 v) const { return m * v; }
    Affine operator*(const Affine& o) const { return {m * o.m, m * o.t + t}; }
    Affine inverse() const;
};

/// Colour with float channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Parses "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view hex);
    static constexpr Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
    }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color lerp(const Color& a, const Color& b, float t);

/// Rounds half to even, as the game's numbers expect.
inline double roundHalfEven(double v) {
    return std::nearbyint(v);
}

/// Float to a whole number truncates toward zero and saturates at the type's range; NaN gives 0.
template <class Int = int>
Int truncSaturate(double v) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(v)) return 0;
    if (v >= double(Limits::max())) return Limits::max();
    if (v <= double(Limits::min())) return Limits::min();
    return Int(v);
}

/// Signed smallest difference between two angles in degrees, in (-180, 180].
float deltaAngle(float from, float to);

}  // namespace zx
