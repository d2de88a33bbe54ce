// Movers that set level objects' transforms directly: a shuttle along a line or round an
// ellipse, objects swinging along a ground segment's curve, a one-way slide when something
// enters an area, a one-way move and turn when the player's car arrives, and a steady spin.
#pragma once

#include "platform/render/terrain_segment.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ObjectMovement : public zx::Component {
public:
    enum class MovementType { Linear = 0, Circle = 1 };
    MovementType movementType = MovementType::Linear;
    float cycleTime = 1;  ///< Seconds of one leg of the line, or one turn of the ellipse.
    zx::Vec2 offset{0.0f};
    zx::Vec2 radiuses{0.0f};
    bool clockWise = true;
    float direction = 1;
    zx::Vec2 startPos{0.0f};  ///< Where the path starts: the place the object was first enabled at.

    void fields(zx::Fields& f) override {
        f("movementType", movementType)("cycleTime", cycleTime)("offset", offset)(
            "radiuses", radiuses)("clockWise", clockWise)("direction", direction);
    }
    void onEnable() override;
    void onDisable() override;

private:
    zx::Routine MoveVertHoriz();
    zx::Routine MoveCircular();
    bool hasOrigin_ = false;
};

class MoveEdje : public zx::Component {
public:
    struct TargetItem {
        static constexpr std::string_view typeName = "TargetItem";
        zx::Ref<zx::Object> target;
        float StartPoz = 0, EndtPoz = 1;  ///< The stretch of the curve, as curve parameters.
        float time = 1;                   ///< Seconds for the sweep from 0 to 1.
        float t = 0, c = 0;
        zx::Vec2 pP1{0.0f}, pP2{0.0f}, pP3{0.0f}, pP4{0.0f};
        zx::Vec2 StartLocalPosition{0.0f};
        bool Forvard = true;
        std::optional<zx::Vec2> origin;  ///< The target's own place, taken once.

        void fields(zx::Fields& f) {
            f("target", target)("StartPoz", StartPoz)("EndtPoz", EndtPoz)("time", time)("Forvard",
                                                                                        Forvard);
        }
    };
    zx::Ref<zx::TerrainSegment> platform;
    std::vector<TargetItem> targets;

    void fields(zx::Fields& f) override { f("platform", platform)("targets", targets); }
    void onEnable() override;
    void update() override;

    static zx::Vec2 getBezierCoordinates(zx::Vec2 p1, zx::Vec2 p2, zx::Vec2 p3, zx::Vec2 p4,
                                         float c);
};

class TransformChanging : public zx::Component {
public:
    std::vector<std::string> CollideLayers;  ///< Physics layers whose entry starts the move.
    zx::Ref<zx::Object> Target;
    zx::Vec2 FinishPos{0.0f};
    float _Time = 1;
    bool DisableLayer = false;  ///< The target leaves collisions as it starts to move.
    zx::Vec2 _finish{0.0f};
    bool isChanged = false;

    void fields(zx::Fields& f) override {
        f("CollideLayers", CollideLayers)("Target", Target)("FinishPos", FinishPos)("_Time", _Time)(
            "DisableLayer", DisableLayer);
    }
    void onStart() override;
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine Change();
};

class MarkerMove : public zx::Component {
public:
    zx::Ref<zx::Object> TransformObject;
    zx::Vec2 MoveTo{0.0f};
    float Angle = 0;
    float TimeMove = 1;
    bool move = false;

    void fields(zx::Fields& f) override {
        f("TransformObject", TransformObject)("MoveTo", MoveTo)("Angle", Angle)("TimeMove",
                                                                                TimeMove);
    }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine Move();
};

class Rotate : public zx::Component {
public:
    float speed = 1.01f;  ///< Degrees a frame.

    void fields(zx::Fields& f) override { f("speed", speed); }
    void update() override { object().setLocalRotation(object().localRotation() + speed); }
};

/// The angle part of the way from `from` to `to` degrees, by the shorter turn.
float turnBetween(float from, float to, float t);

}  // namespace game

ZX_ENUM_NAMES(game::ObjectMovement::MovementType, {"Linear", 0}, {"Circle", 1});
