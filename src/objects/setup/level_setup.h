// Components that prepare level objects rather than react to the player: area forces tuned to
// the player car's hull or set from the level's own values, signs dropped onto the ground, and a
// trail on a moving object.
#pragma once

#include "enemies/car2d_constructor.h"
#include "platform/physics/area_effector.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace game {

/// An area force with one set of values for each hull of the player's car.
class AnalizMass : public zx::Component {
public:
    struct ForceSet {
        float ForceAngle = 0, ForceMagnitude = 0, ForceVariation = 0, Drag = 0, AngularDrag = 0;
    };
    zx::Ref<zx::AreaEffector> AE2D;
    ForceSet plain, S, T, B;  ///< Hull types 0, 1, 2 and 3.

    void fields(zx::Fields& f) override;
    void onEnable() override { start(tune()); }

private:
    zx::Routine tune();
};

/// Writes the level's own values into the area effector beside it once it exists.
class SettingsWater : public zx::Component {
public:
    bool UseColliderMask = false;
    std::vector<std::string> ColliiderMask;
    bool UseGlobalAngle = false;
    float ForceAngle = 90, ForceMagnitude = 0, ForceVariation = 0, Drag = 0, AngularDrag = 0;
    zx::EffectorTarget ForceTarget = zx::EffectorTarget::Body;
    zx::Ref<zx::AreaEffector> areaEffector2D;

    void fields(zx::Fields& f) override;
    void onEnable() override { start(apply()); }

private:
    zx::Routine apply();
};

/// Puts its object on the ground below it, `offset.y` above the surface, once.
class StartFinishSigns : public zx::Component {
public:
    zx::Vec2 offset{0.0f};

    void fields(zx::Fields& f) override { f("offset", offset); }
    void update() override;
};

/// Leaves a trail behind its object.
class TraectoryMaker : public zx::Component {
public:
    zx::Ref<zx::TrailRenderer> lineRenderer;

    void onEnable() override;
};

}  // namespace game

namespace game {

/// Spreads the drawing orders of the enemy cars apart, so that the parts of two cars that meet
/// never interleave: the i-th car's sprites below its root are raised by 50 × (i + 1).
class EnemyOrdersFixer : public zx::Component {
public:
    static void FixOrders(const std::vector<zx::Ref<zx::Object>>& list);
    static void ChangeOrders(zx::Object& item, int minOrder);
};

/// The same spreading over an enemy assembly's cars and bosses, once for the whole run of the
/// program: the k-th car counted across both lists gets 50 × k.
class OrderInLayerSetter : public zx::Component {
public:
    static inline bool DONE = false;
    zx::Ref<Car2DConstructor> constructor;
    int orderOffset = 0;

    void fields(zx::Fields& f) override {
        f("constructor", constructor)("orderOffset", orderOffset);
    }
    void onEnable() override;

    void SetOrders();
    void SetOrder(const Car2DConstructor::Car& car);
    /// Adds `orderOffset` to every sprite below `root`, the root's own left as it is.
    void Scan(zx::Object& root) const { EnemyOrdersFixer::ChangeOrders(root, orderOffset); }
};

}  // namespace game
