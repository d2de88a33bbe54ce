/*
 * Runs one enemy through a polymorph blast. Polymorph() starts three routines side by side:
 * effect() keeps a pooled effect on the enemy, immortality() fills and later cuts the health
 * gauge, and shuffle() swaps the bodies and sets isActive. While isActive holds, a further blast
 * starts no new routines and a touch by the player's car kills. The routines end when the object
 * is switched off, so onEnable() uses wasPolymorphed_ and immortal_ to undo whatever they left
 * half done.
 */
#include "enemies/behaviours/ai_polymorph.h"

#include "car/eating/eat_sensor.h"
#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <limits>

namespace game {

void AIPolymorph::fields(zx::Fields& f) {
    f("timeToGrow", timeToGrow)("timeToSmall", timeToSmall)("timeToStayInMorph", timeToStayInMorph)(
        "immortalityTime", immortalityTime)("countOfMorphs", countOfMorphs)(
        "aiController", aiController)("normalBody", normalBody)("polymorphBodies", polymorphBodies)(
        "isActive", isActive)("effectAnim", effectAnim);
}

void AIPolymorph::handlers(zx::Handlers& h) {
    h("Polymorph", [this] { Polymorph(); });
}

void AIPolymorph::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    // Switched off mid-shuffle, the routines ended with the object: show the usual look again,
    // give the bite back and end the immortality, so that the next blast starts afresh.
    if (wasPolymorphed_) {
        if (normalBody) {
            normalBody->setActive(true);
            // The shrink may have stopped at any scale, so the size goes back to 1 while the sign
            // of x, the facing, stays: x = -0.4 becomes -1.
            normalBody->setLocalScale({normalBody->localScale().x < 0 ? -1.0f : 1.0f, 1.0f});
        }
        for (auto& b : polymorphBodies) {
            if (!b) continue;
            b->setActive(false);
            b->setLocalScale({1.0f, 1.0f});
        }
        if (aiController) aiController->EatDamage = biteBefore_;
        if (effectObject_) effectObject_->setActive(false);
        wasPolymorphed_ = false;
    }
    // immortal_ still set means the timer never got to its end, and the gauge would otherwise stay
    // at the largest float.
    if (immortal_ && aiController) {
        Barrel& g = aiController->HealthModule().gauge();
        g.MaxValue = kMorphedHealth;
        g.setValue(kMorphedHealth);
        immortal_ = false;
    }
    isActive = false;
    currentCountOfMorphsNeeded = 0;
    if (aiController) aiController->Morph = 0;
}

void AIPolymorph::Polymorph() {
    if (!aiController || aiController->dead()) return;
    // isActive stays set after the shuffle ends and is cleared in onEnable, so one activation gets
    // one shuffle.
    if (isActive) {
        currentCountOfMorphsNeeded += countOfMorphs;
        return;
    }
    effect_ = start(effect());
    immortality_ = start(immortality());
    shuffle_ = start(shuffle());
}

void AIPolymorph::onCollisionEnter(const zx::Contact& c) {
    // isActive is set as the shuffle begins, so a touch counts from the first shrink on, not just
    // on the last body.
    if (isActive && aiController && c.other && EatSensor::isPlayerCar(*c.other))
        aiController->Death(true);
}

void AIPolymorph::onTriggerEnter(const zx::Contact& c) {
    onCollisionEnter(c);
}

zx::Routine AIPolymorph::shuffle() {
    biteBefore_ = aiController->EatDamage;
    aiController->EatDamage = 0;
    isActive = true;
    wasPolymorphed_ = true;
    if (normalBody) normalBody->setActive(true);
    for (auto& b : polymorphBodies)
        if (b) b->setActive(false);
    co_await scaleTo(normalBody, 0, timeToSmall);
    if (normalBody) normalBody->setActive(false);
    if (polymorphBodies.empty()) co_return;

    int chosen = 0;
    // With the defaults the loop takes 5 x (0.5 + 0.5 + 0.5) = 7.5 seconds, so the 3 seconds of
    // immortality end while bodies are still changing.
    for (int i = 0; i < countOfMorphs; ++i) {
        chosen = engine().random().range(0, int(polymorphBodies.size()));
        zx::Ref<zx::Object> body = polymorphBodies[size_t(chosen)];
        if (body) body->setLocalScale({0.0f, 0.0f});  // grows from nothing
        co_await scaleTo(body, 1, timeToGrow);
        aiController->Morph = chosen;
        if (effectAnim) effectAnim->play();
        co_await zx::seconds(timeToStayInMorph);
        co_await scaleTo(body, 0, timeToSmall);
        if (body) body->setActive(false);
    }
    // The last drawn body was shrunk to 0 and hidden; scaleTo switches it on again and it stays as
    // the enemy's look.
    co_await scaleTo(polymorphBodies[size_t(chosen)], 1, timeToGrow);
}

zx::Routine AIPolymorph::scaleTo(zx::Ref<zx::Object> body, float to, float duration) {
    if (!body) co_return;
    body->setActive(true);
    // A body mirrored for the way it faces keeps the sign of its x scale.
    const float facing = body->localScale().x < 0 ? -1.0f : 1.0f;
    const float from = std::abs(body->localScale().y);
    float p = 0;
    while (true) {
        // Progress per frame: 0.02 s of a 0.5 s duration adds 0.04, about 25 frames in all. The
        // floor on duration avoids a division by zero, and a zero duration reaches the target
        // scale in one frame.
        p += engine().time().deltaTime() / std::max(duration, 1e-6f);
        const float s = from + (to - from) * std::min(p, 1.0f);
        if (body) body->setLocalScale({facing * s, s});
        co_await zx::nextFrame();
        if (p >= 1) co_return;
    }
}

zx::Routine AIPolymorph::immortality() {
    Barrel& g = aiController->HealthModule().gauge();
    immortal_ = true;
    g.MaxValue = std::numeric_limits<float>::max();
    g.setValue(std::numeric_limits<float>::max());
    co_await zx::seconds(immortalityTime);
    g.MaxValue = kMorphedHealth;
    g.setValue(kMorphedHealth);
    immortal_ = false;
}

zx::Routine AIPolymorph::effect() {
    zx::Object* fx =
        Pool::exists() ? Pool::Animate(Pool::Bonus::polymorph_effect, object()) : nullptr;
    if (!fx) co_return;
    effectObject_ = zx::Ref<zx::Object>(*fx);
    // The pool may hand out another copy than last time: its own clip plays.
    zx::Animation* clip = fx->getInChildren<zx::Animation>(true);
    effectAnim = clip ? zx::Ref<zx::Animation>(clip) : zx::Ref<zx::Animation>();
    while (effectObject_ && object().activeInHierarchy()) {
        effectObject_->setPosition(object().position());
        co_await zx::nextFrame();
    }
}

ZX_COMPONENT(AIPolymorph);

}  // namespace game
