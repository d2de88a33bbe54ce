// A chain of ring segments that open one after another, so that a body travelling along it
// always meets the segment ahead and never the one behind; and a stone that keeps spinning itself
// up, so that it rolls along the level.
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

#include <vector>

namespace game {

class RingActivator;

class RingItem : public zx::Component {
public:
    zx::Ref<RingActivator> owner;
    zx::Ref<zx::Collider> collider;  ///< The segment's own when left empty.

    void fields(zx::Fields& f) override { f("owner", owner)("collider", collider); }
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& contact) override;
    void Init(RingActivator& chain);
};

class RingActivator : public zx::Component {
public:
    std::vector<zx::Ref<RingItem>> items;  ///< In chain order.

    void fields(zx::Fields& f) override { f("items", items); }
    void onEnable() override;
    void OnCollision(RingItem& ringItem);
};

class RollingStone : public zx::Component {
public:
    float Torque = 0;    ///< Added every frame; its sign is the rolling direction.
    float MaxSpeed = 0;  ///< Degrees a second.
    zx::Ref<zx::Body> body;
    float speed = 0;

    void fields(zx::Fields& f) override { f("Torque", Torque)("MaxSpeed", MaxSpeed)("body", body); }
    void onEnable() override;
    void fixedUpdate() override;
};

}  // namespace game
