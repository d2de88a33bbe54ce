// A body of water built from a rectangle: a row of columns whose bottoms follow the ground and
// whose tops are springs, so that waves run along the surface where bodies fall in; a trigger
// over the whole body drags everything inside it.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace zx {
class LineRenderer;
class MeshRenderer;
}  // namespace zx

namespace game {

class Water : public zx::Component {
public:
    float Detalization = 5;  ///< Columns per unit of width.
    std::string SortingLayer = "Forward";
    int SortingOrder = 10;
    float _Left = -10, _Width = 20, _Top = 0, _Bottom = -3;
    float Drag = 10;
    float Density = 100;  ///< Handed to every column trigger.
    float Spring = 0.02f, Damping = 0.02f, Spread = 0.05f;
    std::string mat;        ///< Sprite of the surface line.
    std::string watermesh;  ///< Template that shows one column.
    zx::Color surfaceColor{1, 1, 1, 1};
    static constexpr float z = -1;

    // Built state.
    float baseheight = 0, left = 0, bottom = 0;
    std::vector<float> xpositions, ypositions, velocities, accelerations;
    std::vector<zx::Ref<zx::MeshRenderer>> meshes;
    bool Inited = false;

    void fields(zx::Fields& f) override;
    void onStart() override { Build(); }
    void update() override;

    /// Builds the body; a body that is already built is left as it is.
    void Build();
    /// Pushes the surface point nearest to `xpos` by `velocity`.
    void Splash(float xpos, float velocity);
    int columns() const { return int(xpositions.size()) - 1; }

private:
    float weight(int k) const;
    float floorBelow(zx::Vec2 from, float length, float fallback) const;
    float edge(zx::Vec2 from, zx::Vec2 dir, float length) const;
    void writeColumns();
    std::vector<float> leftFloor_, rightFloor_;
    std::vector<float> leftDeltas_, rightDeltas_;
    zx::Ref<zx::LineRenderer> body_;
};

/// One inner column's trigger: a body falling in makes a wave there.
class WaterDetector : public zx::Component {
public:
    float Density = 100;
    zx::Ref<Water> water;

    void fields(zx::Fields& f) override { f("Density", Density)("water", water); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

}  // namespace game
