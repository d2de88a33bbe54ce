// The shocker gadget: an enemy car touching the car's nose is stunned by a jolt: its engine and
// jaws stop for a while, and it is moved to a sleeping layer so that the car can pass it.
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class Car2DAIController;

class ShockerGadget : public zx::Component {
public:
    float shockWaveDuration = 1.5f;  ///< Seconds.
    float sound = 0.6f;              ///< Volume of the jolt.
    std::string name;                ///< "OnNomNom" marks the variant that moves no layers.
    zx::Ref<zx::Body> rb2d;

    void fields(zx::Fields& f) override;
    void onDisable() override { touching_.clear(); }
    void onTriggerEnter(const zx::Contact& contact) override;
    void onTriggerExit(const zx::Contact& contact) override;
    void fixedUpdate() override;
    void update() override;

    /// The enemy car a collider belongs to: the first of its object and that object's ancestors
    /// named as an enemy or a boss.
    static Car2DAIController* carOf(const zx::Collider& collider);

private:
    zx::Routine shock(zx::Ref<zx::Collider> collider);
    zx::Routine follow(zx::Ref<Car2DAIController> car, zx::Ref<zx::Object> effect);
    void rememberLayers(zx::Object& car);
    /// Every remembered part to the sleeping layer, or back to its own.
    void moveLayers(bool toSleep);

    zx::LayerMask layerCast = 0;
    /// The layer each part of every shocked car had, kept for the gadget's life.
    std::vector<std::pair<zx::Ref<zx::Object>, int>> startLayers;
    std::vector<zx::Ref<zx::Collider>> touching_;
};

}  // namespace game
