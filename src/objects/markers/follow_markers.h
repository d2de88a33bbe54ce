// Markers that take the player's car out of its own driving for a stretch: hooked under a
// carrier (a lift, a crane) from an On marker to an Off marker, or riding a monorail on two
// carriages that hold its first and last wheel.
#pragma once

#include "core/audio/audio_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/component.h"

#include <utility>
#include <vector>

namespace game {

class Car2DController;

class MarkerFollow : public zx::Component {
public:
    enum class Type { On = 0, Off = 1 };
    Type type = Type::On;
    zx::Ref<zx::Body> RidigBodyObject;         ///< The carrier.
    zx::Ref<zx::DistanceJoint> DistanceJoint;  ///< Ties the carrier to the car.

    void fields(zx::Fields& f) override {
        f("type", type)("RidigBodyObject", RidigBodyObject)("DistanceJoint", DistanceJoint);
    }
    void onTriggerEnter(const zx::Contact& contact) override;
};

class MarkerMono : public zx::Component {
public:
    enum class Type { On = 0, Chek = 1, Off = 2 };
    Type type = Type::On;
    zx::Ref<zx::Body> RidigBodyObjectwheels1, RidigBodyObjectwheels2;  ///< Front and rear carriage.
    zx::Ref<zx::HingeJoint> DistanceJointwheels1, DistanceJointwheels2;
    zx::Ref<zx::EdgeCollider> collider;  ///< The rail: a trigger while no car rides it.
    std::vector<zx::Ref<zx::EdgeCollider>> Coliders;
    bool chek = true;
    std::vector<zx::Ref<zx::Body>> masssInChildren;  ///< Every body of the player's car.
    bool checkOn = true, checkOff = true, checkCheck = true;

    void fields(zx::Fields& f) override;
    void onEnable() override { start(collect()); }
    void onTriggerEnter(const zx::Contact& contact) override;

    void On();
    void Off();

private:
    zx::Routine collect();
    zx::Routine magick();
    /// A safety release after 5 s, for a marker whose `chek` is still set by then.
    zx::Routine timer();
};

/// The ride of the player's car on a monorail, kept on the car: what boarding changed, so that
/// leaving, at an Off marker or at the car's death, gives back exactly that and no more.
class MonoRailRide : public zx::Component {
public:
    void onDisable() override { Leave(); }
    void onDestroy() override;

    bool riding() const { return riding_; }
    void Board(MarkerMono& marker);
    void Leave();

private:
    void listen(Car2DController* car);
    zx::Ref<Car2DController> car_;
    std::vector<std::pair<zx::Ref<zx::Body>, float>> masses_;
    std::vector<zx::Ref<zx::HingeJoint>> joints_;
    std::vector<zx::Ref<zx::EdgeCollider>> rails_;
    SoundId sound_;
    bool riding_ = false;
};

}  // namespace game

ZX_ENUM_NAMES(game::MarkerFollow::Type, {"On", 0}, {"Off", 1});
ZX_ENUM_NAMES(game::MarkerMono::Type, {"On", 0}, {"Chek", 1}, {"Off", 2});
