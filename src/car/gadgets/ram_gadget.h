// The ram gadget: a spiked plate on the car's nose that grinds the health of every enemy car
// touching it, a share of that car's maximum health per second.
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

#include <vector>

namespace game {

class RamGadget : public zx::Component {
public:
    float DamagePerSecond = 10;  ///< Percent of the enemy's maximum health per second.
    zx::Ref<zx::Body> rb2d;
    float DamagePerTick = 0;  ///< Percent per physics step.
    float hp = 0;             ///< Maximum health of the enemy that touched last.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override { touching_.clear(); }
    void onTriggerEnter(const zx::Contact& contact) override;
    void onTriggerExit(const zx::Contact& contact) override;
    void fixedUpdate() override;
    void update() override;

private:
    std::vector<zx::Ref<zx::Collider>> touching_;
};

}  // namespace game
