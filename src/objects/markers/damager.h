// A hazard of a level (thorns, spikes, a saw) that hurts the player's car for as long as it
// touches it, at a steady rate, or kills it at once.
#pragma once

#include "platform/scene/component.h"

namespace game {

class Damager : public zx::Component {
public:
    float DamagePerSecond = 0;
    float TicksPerSecond = 0;  ///< Hits a second; the damage is shared out among them.
    bool OneShot = false;      ///< Kills the car on the first frame of contact.
    bool collision = false;    ///< The player's car touches the hazard.
    float tick = 0;            ///< Seconds between hits.
    float damage = 0;          ///< Damage of one hit.
    float time = 0;            ///< Seconds since the last hit; kept while the car is away.

    void fields(zx::Fields& f) override {
        f("DamagePerSecond", DamagePerSecond)("TicksPerSecond", TicksPerSecond)("OneShot", OneShot)(
            "collision", collision)("tick", tick)("damage", damage)("time", time);
    }
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& contact) override;
    void onCollisionExit(const zx::Contact& contact) override;
    void update() override;
};

}  // namespace game
