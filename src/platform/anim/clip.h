// A clip: curves that move, turn, scale, tint, switch and re-skin the children of an animated
// object over time, and events that call handlers at given times. Clips are files in
// assets/clips/ and are shared, read-only, by every player.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zx {

enum class WrapMode {
    Once,          ///< Plays to the end, holds the last pose and stops.
    Loop,          ///< Starts again from the beginning.
    PingPong,      ///< Runs back and forth.
    ClampForever,  ///< Holds the last pose and keeps playing.
};

enum class Interpolation {
    Linear,
    Step,    ///< Holds a key's value until the next key.
    Smooth,  ///< Eases out of a key and into the next.
};

/// What a curve drives.
enum class CurveProperty {
    Position,  ///< local position, 2 channels; also position.x / position.y (1)
    PositionX,
    PositionY,
    Rotation,  ///< local rotation in degrees
    Scale,     ///< local scale, 2 channels; also scale.x / scale.y
    ScaleX,
    ScaleY,
    Active,  ///< the object's own active flag
    Color,   ///< the `color` field of the first component that lists one, 4 channels
    Alpha,   ///< the alpha of that same colour
    Sprite,  ///< the `sprite` field (a sprite name) of the first component that lists one
    Field,   ///< any listed field of a component: "Type.field"
};

struct ClipKey {
    float time = 0;                ///< Seconds from the start of the clip.
    std::array<float, 4> value{};  ///< Numbers, colours (r, g, b, a) and flags (0 or 1).
    std::string text;              ///< Sprite names and other texts.
    Interpolation interpolation = Interpolation::Linear;  ///< Towards the next key.
};

/// The value of a curve at a time.
struct CurveValue {
    std::array<float, 4> value{};
    const std::string* text = nullptr;
};

struct ClipCurve {
    std::string path;      ///< Child path from the animated object; "" is the object itself.
    std::string property;  ///< As written in the file.
    CurveProperty kind = CurveProperty::Position;
    std::string component;      ///< For Field: the component type.
    std::string field;          ///< For Field, Color, Alpha and Sprite: the field name.
    int channels = 1;           ///< Numbers in each key (0 for texts).
    std::vector<ClipKey> keys;  ///< Sorted by time.

    CurveValue evaluate(float time) const;
};

/// A handler called on the animated object's components when playback passes a time.
struct ClipEvent {
    float time = 0;
    std::string handler;
    std::string argument;  ///< Passed as the message's argument when not empty.
};

class Clip {
public:
    std::string name;
    float length = 0;  ///< Seconds; the last key's or event's time unless the file sets it.
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  ///< Sorted by time.

    /// The time within the clip that playback time `t` shows, after wrapping.
    float localTime(double t) const;
};

}  // namespace zx
