// Markers that hold level bodies in place or let them go: things stacked or hung until the
// player's car arrives, and a body kept static whatever else moves it.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"

#include <vector>

namespace game {

/// Each time a part of the player's car enters, its bodies become static (or dynamic).
class MarkerOnKinematic : public zx::Component {
public:
    std::vector<zx::Ref<zx::Body>> targets;
    bool IsKinematic = true;  ///< Static when set, dynamic otherwise.

    void fields(zx::Fields& f) override { f("targets", targets)("IsKinematic", IsKinematic); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

/// The first time the player's car enters, its bodies start to fall.
class OffKinematic : public zx::Component {
public:
    std::vector<zx::Ref<zx::Body>> objs;
    bool first = false;

    void fields(zx::Fields& f) override { f("objs", objs)("first", first); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

/// Keeps one body static, every frame.
class kinemOn : public zx::Component {
public:
    zx::Ref<zx::Body> rb;

    void fields(zx::Fields& f) override { f("rb", rb); }
    void update() override;
};

}  // namespace game
