// A one-time hazard: the first car that touches it, the player's or an enemy's, takes a fixed
// damage or is killed outright; then it is spent.
#pragma once

#include "platform/scene/component.h"

namespace game {

class DamagerEnemy : public zx::Component {
public:
    float Damage = 0;
    bool OneShot = false;  ///< The touch kills instead.
    bool firstDamage = false;

    void fields(zx::Fields& f) override {
        f("Damage", Damage)("OneShot", OneShot)("firstDamage", firstDamage);
    }
    void onCollisionEnter(const zx::Contact& contact) override;
    void onTriggerEnter(const zx::Contact& contact) override { onCollisionEnter(contact); }
};

}  // namespace game
