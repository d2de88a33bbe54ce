// The mouth of a car: a trigger area that reports every collider inside it every physics step,
// so that the car it belongs to can bite what is there.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class EatSensor : public zx::Component {
public:
    using eDelegate = zx::Event<zx::Object&>;
    /// Raised once per physics step for every collider inside the mouth, with its object, once
    /// the step's contacts are all in: an object comes before its own parts, so that a bite that
    /// looks for an enemy in what it holds finds the car before its wheel.
    eDelegate Eating;

    void onTriggerEnter(const zx::Contact& c) override;
    void onTriggerStay(const zx::Contact& c) override;
    /// A car switched off on death loses its subscribers; its next start subscribes again.
    void onDisable() override;
    void onDestroy() override { Eating.clear(); }

    /// True for the tags of the player car's root and parts.
    static bool isPlayerCar(const zx::Object& o);

private:
    zx::Routine report();
    std::vector<zx::Ref<zx::Object>> held_;  ///< What the mouth holds in this step, so far.
    bool reporting_ = false;                 ///< A report waits for the end of this step.
};

}  // namespace game
