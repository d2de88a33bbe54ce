// Leaves a fading ribbon behind a moving object: points live for `time` seconds of game time,
// narrowing and fading from the head to the tail.
#pragma once

#include "platform/render/picture.h"

#include <deque>

namespace zx {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;               ///< Seconds a point of the trail lives.
    float minVertexDistance = 0.1f;  ///< World units the object moves before a new point.
    float startWidth = 0.2f;         ///< At the head (the object).
    float endWidth = 0.0f;           ///< At the tail.
    Color startColor;
    Color endColor = Color{1, 1, 1, 0};  ///< Fades out by default.
    bool emitting = true;                ///< Adds points while moving; off, the trail shrinks away.
    PictureSource picture;
    BlendMode blend = BlendMode::Alpha;

    void fields(Fields& f) override;
    void onEnable() override;
    void lateUpdate() override;

    /// Drops every point (a pooled bullet that is fired again).
    void clear();
    int pointCount() const { return int(points_.size()); }

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    std::deque<Point> points_;
};

}  // namespace zx
