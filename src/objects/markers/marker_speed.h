// A gate that smashes a list of props when the player's car passes it fast enough.
#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace game {

class ObjectActor;

class MarkerSpeed : public zx::Component {
public:
    float SpeedForDestroy = 0;  ///< Wheel spin, degrees per second, that must be beaten.
    std::vector<zx::Ref<ObjectActor>> objects;

    void fields(zx::Fields& f) override;
    void onTriggerEnter(const zx::Contact& contact) override;
};

}  // namespace game
