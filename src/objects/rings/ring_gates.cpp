/*
 * Passes a moving solid window along a list of segments. Each RingItem reports its contacts to the
 * RingActivator that claimed it through Init, and the activator switches the colliders of the two
 * neighbours. RollingStone is independent of the chain and works on its own body in the fixed
 * step.
 */
#include "objects/rings/ring_gates.h"

#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(RingActivator);
ZX_COMPONENT(RingItem);
ZX_COMPONENT(RollingStone);

void RingItem::onEnable() {
    if (!collider)
        if (zx::Collider* own = object().get<zx::Collider>()) collider = zx::Ref<zx::Collider>(own);
}

void RingItem::onCollisionEnter(const zx::Contact&) {
    if (owner) owner->OnCollision(*this);
}

void RingItem::Init(RingActivator& chain) {
    owner = zx::Ref<RingActivator>(&chain);
}

void RingActivator::onEnable() {
    for (const zx::Ref<RingItem>& item : items)
        if (item) {
            item->Init(*this);
            // Called directly so that the item's collider is filled in before the loop below needs
            // it. Running it again is harmless, as it fills only an empty reference.
            item->onEnable();
        }
    // Each enable starts the chain afresh, its first segment solid: one streamed in again after
    // a ride would otherwise keep its way in open and let the next ride fall through.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->collider) items[i]->collider->setEnabled(i == 0);
}

void RingActivator::OnCollision(RingItem& ringItem) {
    const auto it =
        std::ranges::find_if(items, [&](const auto& r) { return r.get() == &ringItem; });
    if (it == items.end()) return;
    const size_t i = size_t(it - items.begin());
    // A touch on segment 2 turns segment 1 off and segment 3 on, leaving 2 itself as it is. The
    // ends of the list simply lack one neighbour.
    if (i > 0 && items[i - 1] && items[i - 1]->collider) items[i - 1]->collider->setEnabled(false);
    if (i + 1 < items.size() && items[i + 1] && items[i + 1]->collider)
        items[i + 1]->collider->setEnabled(true);
}

void RollingStone::onEnable() {
    if (!body)
        if (zx::Body* own = object().get<zx::Body>()) body = zx::Ref<zx::Body>(own);
}

void RollingStone::fixedUpdate() {
    if (!body || body->type() != zx::BodyType::Dynamic) return;
    speed = body->angularVelocity();
    if (speed > -MaxSpeed) body->addTorque(Torque);
}

}  // namespace game
