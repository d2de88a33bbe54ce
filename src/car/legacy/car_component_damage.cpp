#include "car/legacy/car_component_damage.h"

#include "platform/scene/registry.h"

namespace game {
namespace {

constexpr float kDamagePerSpeed = 0.01f;  ///< Health per unit a second of impact speed.

}  // namespace

void CarComponentDamage::fields(zx::Fields& f) {
    // The index is given by Init, by whoever assembles the car.
    f("initialized", initialized);
}

void CarComponentDamage::Init(uint8_t partIndex) {
    index = partIndex;
    initialized = true;
}

void CarComponentDamage::onCollisionEnter(const zx::Contact& contact) {
    if (!initialized || ElementDamageEvent.count() == 0 || !contact.otherCollider) return;
    ElementDamageEvent(index, -kDamagePerSpeed * glm::length(contact.relativeVelocity));
    if (CollisEvent.count() > 0) CollisEvent(contact, false);
}

ZX_COMPONENT(CarComponentDamage);

}  // namespace game
