/*
 * Level bodies change between static and dynamic here, either when a trigger meets the player's
 * car or by a check on each frame.
 */
#include "objects/markers/body_markers.h"

#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(MarkerOnKinematic);
ZX_COMPONENT(OffKinematic);
ZX_COMPONENT(kinemOn);

void MarkerOnKinematic::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other || !isPlayerCar(*contact.other)) return;
    for (const zx::Ref<zx::Body>& body : targets)
        if (body) body->setType(IsKinematic ? zx::BodyType::Static : zx::BodyType::Dynamic);
}

void OffKinematic::onTriggerEnter(const zx::Contact& contact) {
    if (first || !contact.other || !isPlayerCar(*contact.other)) return;
    // This is also a loaded field, so a marker whose data sets it never releases its bodies.
    first = true;
    for (const zx::Ref<zx::Body>& body : objs)
        if (body) body->setType(zx::BodyType::Dynamic);
}

void kinemOn::update() {
    // The type is written only when it differs, so a body already static is left alone.
    if (rb && rb->type() != zx::BodyType::Static) rb->setType(zx::BodyType::Static);
}

}  // namespace game
