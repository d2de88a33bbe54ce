/*
 * Turns collision callbacks into a change of body type: both platforms hold until makeDynamic
 * releases their body, and the physics moves them from then on. BreakingPlatform gets there
 * through wear or through a delayed routine started by the car, BombPlatform by counting down bomb
 * hits. DestructableObject waits for the reverse signal: it polls its body until that is no longer
 * Static, arms itself half a second later, and then turns a contact during a started race into
 * scraps.
 */
#include "objects/platforms/platforms.h"

#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

ZX_COMPONENT(BreakingPlatform);
ZX_COMPONENT(BombPlatform);
ZX_COMPONENT(DestructableObject);

namespace {

// A reference that is already filled in wins. Without a body on the object it stays empty, which
// makeDynamic tolerates.
void ownBody(zx::Component& c, zx::Ref<zx::Body>& body) {
    if (!body)
        if (zx::Body* own = c.object().get<zx::Body>()) body = zx::Ref<zx::Body>(own);
}

void makeDynamic(const zx::Ref<zx::Body>& body) {
    if (body) body->setType(zx::BodyType::Dynamic);
}

bool nameHasBomb(std::string name) {
    // The cast to unsigned char matters, because std::tolower is undefined for negative char
    // values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("bomb") != std::string::npos;
}

}  // namespace

// ---- BreakingPlatform ----

void BreakingPlatform::onEnable() {
    wasDestroyed = false;
    ownBody(*this, rigidbody);
}

void BreakingPlatform::onCollisionEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    const float speed = glm::length(contact.relativeVelocity);
    const bool car = isPlayerCar(*contact.other);
    // Health 0 has to be excluded here: HealthCheck treats anything not above 0 as worn out, so
    // the first touch would drop the platform.
    if (!car && Health != 0) OnHit(speed);
    // The flag lets one routine start per enable, however many contacts the car makes during the
    // delay.
    if (!wasDestroyed && car) {
        wasDestroyed = true;
        start(WaitForBreak());
    }
}

void BreakingPlatform::OnHit(float magnitude) {
    // The fraction of the speed is lost: at Health 1000 an impact of 12.7 leaves 988.
    Health -= zx::truncSaturate(magnitude);
    HealthCheck();
}

void BreakingPlatform::HealthCheck() {
    if (Health > 0) return;
    Health = 0;
    drop();
}

zx::Routine BreakingPlatform::WaitForBreak() {
    co_await zx::seconds(delay);
    drop();
}

void BreakingPlatform::drop() {
    makeDynamic(rigidbody);
}

// ---- BombPlatform ----

void BombPlatform::onEnable() {
    wasDestroyed = false;
    // Each enable refills the count, so a loaded health value does not survive it.
    health = countToDestroy;
    ownBody(*this, rigidbody);
}

void BombPlatform::onCollisionEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    if (isPlayerCar(*contact.other)) {
        hasCarContact = true;
        return;
    }
    if (hasCarContact || !nameHasBomb(contact.other->name())) return;
    --health;
    HealthCheck();
}

void BombPlatform::onCollisionExit(const zx::Contact& contact) {
    if (contact.other && isPlayerCar(*contact.other)) hasCarContact = false;
}

void BombPlatform::HealthCheck() {
    if (health > 0) return;
    health = 0;
    makeDynamic(rigidbody);
    setEnabled(false);
}

zx::Routine BombPlatform::WaitForBreak() {
    co_await zx::seconds(delay);
    makeDynamic(rigidbody);
}

// ---- DestructableObject ----

void DestructableObject::fields(zx::Fields& f) {
    f("wasActivated", wasActivated)("wasKinematic", wasKinematic)("body", body);
    scraps.fields(f);
}

void DestructableObject::onEnable() {
    wasActivated = false;
    wasKinematic = true;
    body = {};
    ownBody(*this, body);
}

void DestructableObject::update() {
    if (body && body->type() != zx::BodyType::Static && wasKinematic) start(Delay());
}

zx::Routine DestructableObject::Delay() {
    // Cleared before the wait, so that updates during the half second start no further routines.
    wasKinematic = false;
    co_await zx::seconds(0.5);
    wasActivated = true;
}

void DestructableObject::onCollisionEnter(const zx::Contact&) {
    if (!wasActivated || !RaceManager::exists() || !RaceManager::instance().isStarted()) return;
    scraps.spawn(object().position());
    object().setActive(false);
}

}  // namespace game
