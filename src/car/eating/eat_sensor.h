// The mouth of a car: a trigger area that reports every collider inside it every physics step,
// so that the car it belongs to can bite what is there.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace game {

class EatSensor : public zx::Component {
public:
    using eDelegate = zx::Event<zx::Object&>;
    /// Raised once per physics step for every collider inside the mouth, with its object.
    eDelegate Eating;

    void onTriggerEnter(const zx::Contact& c) override;
    void onTriggerStay(const zx::Contact& c) override;
    /// A car switched off on death loses its subscribers; its next start subscribes again.
    void onDisable() override { Eating.clear(); }
    void onDestroy() override { Eating.clear(); }

    /// True for the tags of the player car's root and parts.
    static bool isPlayerCar(const zx::Object& o);
};

}  // namespace game
