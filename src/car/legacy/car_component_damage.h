// Reports the collisions of one part of a car: each hit as damage to that part, by the speed of
// the impact, and the collision itself.
#pragma once

#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <cstdint>

namespace game {

class CarComponentDamage : public zx::Component {
public:
    uint8_t index = 0;  ///< The part's place in its car.
    bool initialized = false;
    zx::Event<uint8_t, float> ElementDamageEvent;  ///< (index, amount; negative)
    zx::Event<const zx::Contact&, bool> CollisEvent;

    void fields(zx::Fields& f) override;
    void Init(uint8_t partIndex);
    void onCollisionEnter(const zx::Contact& contact) override;
};

}  // namespace game
