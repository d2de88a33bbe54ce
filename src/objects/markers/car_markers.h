// Markers that act on the cars as the race goes on: a group of waiting enemies handed to the
// streamer, a sleeping enemy woken, the lights of a car inside a tunnel, a quake shaking a scene
// object, and the booster that fits the player car's chassis.
#pragma once

#include "enemies/car2d_ai_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class MarkerSpawnEnemies : public zx::Component {
public:
    std::vector<zx::Ref<Car2DAIController>> ais;

    void fields(zx::Fields& f) override { f("ais", ais); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

class MarkerSleepOff : public zx::Component {
public:
    zx::Ref<Car2DAIController> controller;

    void fields(zx::Fields& f) override { f("controller", controller); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

/// A tunnel's inside: a car's lights are on while any of its colliders is within a tunnel.
class markerForTonel : public zx::Component {
public:
    void onTriggerEnter(const zx::Contact& contact) override { count(contact, +1); }
    void onTriggerExit(const zx::Contact& contact) override { count(contact, -1); }

private:
    void count(const zx::Contact& contact, int delta);
};

class markerjolting : public zx::Component {
public:
    zx::Ref<zx::Object> Target;
    float Y = 0.05f;    ///< The shake's offset, world units.
    float timeof = 2;   ///< The shake's budget: frame times counted once per pair of offsets.
    float sec = 0.05f;  ///< Seconds each offset is held.

    void fields(zx::Fields& f) override {
        f("Target", Target)("Y", Y)("timeof", timeof)("sec", sec);
    }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine jolting();
};

class ChassieBoostSwitcher : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> boosters;  ///< One per chassis type 0 to 3.
    bool isActivated = false;

    void fields(zx::Fields& f) override { f("boosters", boosters)("isActivated", isActivated); }
    void onEnable() override { isActivated = false; }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    /// Shows the booster that fits the player car's chassis once the race has the car.
    static zx::Routine WaitForSet(std::vector<zx::Ref<zx::Object>> boosters);
};

}  // namespace game
