/*
 * Turns the player's car entering or leaving a trigger into bound scene calls, or into objects
 * switched off and on. Both components share one contact test and keep no record of past entries,
 * so each part of the car sets them off again.
 */
#include "objects/markers/trigger_messenger.h"

#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(TriggerMessenger);
ZX_COMPONENT(OnOffObjects);

namespace {

bool playerCar(const zx::Contact& contact) {
    return contact.other && isPlayerCar(*contact.other);
}

}  // namespace

void TriggerMessenger::onTriggerEnter(const zx::Contact& contact) {
    if (playerCar(contact)) zx::invokeAll(onEnter);
}

void TriggerMessenger::onTriggerExit(const zx::Contact& contact) {
    if (playerCar(contact)) zx::invokeAll(onExit);
}

void OnOffObjects::onTriggerEnter(const zx::Contact& contact) {
    if (!playerCar(contact)) return;
    // Off goes first, so an object in both lists ends up on.
    for (const zx::Ref<zx::Object>& o : OffObjects)
        if (o) o->setActive(false);
    for (const zx::Ref<zx::Object>& o : OnObjects)
        if (o) o->setActive(true);
}

}  // namespace game
