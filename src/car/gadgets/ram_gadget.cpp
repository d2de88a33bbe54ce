/*
 * Keeps a list of the enemy colliders inside the ram's trigger and takes health for each entry on
 * every physics step. Enter events fill the list; exits, pruning and disabling empty it.
 */
#include "car/gadgets/ram_gadget.h"

#include "car/gadgets/gadget_contacts.h"
#include "car/modules/health_module.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::RamGadget, "RamGadget", RamGadget);

namespace game {

namespace {

/// Health taken by the ram, for the pusher achievement.
constexpr float kPusherGoal = 1000;

}  // namespace

void RamGadget::fields(zx::Fields& f) {
    f("DamagePerSecond", DamagePerSecond)("rb2d", rb2d);
}

void RamGadget::onEnable() {
    // Worked out only here, so a later change of DamagePerSecond counts from the next enabling.
    DamagePerTick = DamagePerSecond * zx::engine().time().fixedDeltaTime();
}

void RamGadget::onTriggerEnter(const zx::Contact& contact) {
    zx::Collider* c = enemyCollider(contact);
    if (!c) return;
    touching_.emplace_back(*c);
    if (auto* car = c->object().getInParent<Car2DAIController>())
        hp = car->HealthModule().gauge().MaxValue;
}

void RamGadget::onTriggerExit(const zx::Contact& contact) {
    forget(touching_, contact.otherCollider.get());
}

void RamGadget::fixedUpdate() {
    // Clears out colliders destroyed or switched off inside the trigger, so the list doesn't
    // depend on an exit event for them.
    prune(touching_);
    // With hp 200, 10 percent per second and steps of 0.02 seconds, DamagePerTick is 0.2 and each
    // step takes 0.4.
    const float damage = hp / 100.0f * DamagePerTick;
    // Copied: a car killed by this hit leaves the trigger while it is walked.
    for (auto c : std::vector(touching_)) {
        // An earlier hit in this walk may have destroyed the object behind a later entry.
        if (!c) continue;
        c->object().sendMessageUpwards("ChangeHealth", -damage);
        Progress::achievements().Pusher.IncreaseCounter(damage, kPusherGoal);
    }
}

void RamGadget::update() {
    if (rb2d && rb2d->type() != zx::BodyType::Kinematic) rb2d->setType(zx::BodyType::Kinematic);
}

}  // namespace game
