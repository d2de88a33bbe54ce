/*
 * Moves or times launched debris through two lists, one for pieces whose path is computed here and
 * one for pieces driven by a physics body. A launch appends an entry and starts that list's
 * routine unless its flag shows it running. The routine then steps the list after each physics
 * step and ends once the list is empty. Entries only refer to pieces, so one destroyed in flight
 * is simply dropped. Expired pieces are deactivated, not destroyed, which leaves them free for
 * another launch.
 */
#include "core/debris/scrap_common_logic.h"

#include "core/pool/pool.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

// The first component to wake keeps the role; a later one does not replace it.
void ScrapCommonLogic::awake() {
    if (!instance_) instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void ScrapCommonLogic::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// `instance_` is not set here but in `awake`. The component lives in the active scene if there is
// one, otherwise in the persistent scene.
ScrapCommonLogic& ScrapCommonLogic::instance() {
    if (instance_) return *instance_;
    zx::Scene* scene = zx::engine().scenes().active();
    zx::Object& o = scene ? scene->create("_scrapListUpdate")
                          : zx::engine().scenes().persistent().create("_scrapListUpdate");
    return o.add<ScrapCommonLogic>();
}

zx::Object& ScrapCommonLogic::animateScrap(zx::Object& piece, zx::Vec2 startPosition, float angle,
                                           float force, float lifeTime, bool rotate,
                                           float gravity) {
    if (!piece.activeSelf()) {
        ScrapObject s;
        s.transform = piece;
        s.gravity = gravity;
        s.lifeTime = lifeTime;
        s.rotate = rotate;
        const float a = glm::radians(angle);
        // This is the vector (force, force) turned by `angle`, so the real heading is 45 degrees
        // further on. Angle 0 with force 2 gives (2, 2), and angle 90 gives (-2, 2).
        s.force = {force * std::cos(a) - force * std::sin(a),
                   force * std::sin(a) + force * std::cos(a)};
        auto& random = zx::engine().cosmeticRandom();
        // The axes are scaled separately, which varies the heading as well as the speed but keeps
        // both signs.
        s.force.x *= random.range(1.0f, 3.0f);
        s.force.y *= random.range(1.0f, 3.0f);
        s.iter = 0.1f * gravity;
        piece.setPosition(startPosition);
        piece.setActive(true);
        activeScraps.push_back(s);
    }
    if (!isUpdate) start(ballistic());
    return piece;
}

// Has no test for an active piece, unlike the ballistic overload: every call adds a timer entry. A
// piece without a body is still shown and timed.
zx::Object& ScrapCommonLogic::animateScrap(zx::Object& piece, zx::Vec2 startPosition,
                                           zx::Vec2 force, float lifeTime) {
    piece.setPosition(startPosition);
    piece.setActive(true);
    if (auto* body = piece.get<zx::Body>()) body->addForce(force, zx::ForceMode::Impulse);
    ScrapObject s;
    s.transform = piece;
    s.lifeTime = lifeTime;
    activePhysicsScraps.push_back(s);
    if (!isUpdatePhys) start(physical());
    return piece;
}

void ScrapCommonLogic::stepBallistic(float dt) {
    for (size_t i = 0; i < activeScraps.size();) {
        ScrapObject& s = activeScraps[i];
        zx::Object* piece = s.transform.get();
        if (!piece) {
            // After an erase the next entry slides into slot `i`, so the index must stay. `s` is
            // invalid from then on.
            activeScraps.erase(activeScraps.begin() + long(i));
            continue;
        }
        piece->setPosition(piece->position() + s.force * dt);
        if (s.rotate) {
            // The turn adds the z part of the piece's rotation quaternion to its x speed.
            const float quaternionZ = std::sin(glm::radians(piece->rotation()) * 0.5f);
            piece->setRotation(piece->rotation() + quaternionZ + s.force.x);
        }
        // Grows 3% a step until the width reaches 3; a piece starting at 1 stops after 38 steps,
        // at about 3.07.
        if (Pool::SCALESCRAPS && piece->localScale().x < 3)
            piece->setLocalScale(piece->localScale() * 1.03f);
        // The pull is per step and not scaled by `dt`, so the arc depends on the physics step
        // length. With gravity 0.2, 50 steps take 25.5 off the vertical speed.
        s.force.y -= s.iter;
        s.iter += 0.1f * s.gravity;
        s.time += dt;
        if (s.time < s.lifeTime) {
            ++i;
            continue;
        }
        piece->setActive(false);
        // Three levels up from a piece under a look variant is the enemy set: piece, variant,
        // kind, set. The name test keeps other objects at that height from being hidden.
        zx::Object* set = piece->parent() && piece->parent()->parent()
                              ? piece->parent()->parent()->parent()
                              : nullptr;
        if (set && set->name() == "ScrapsEnemies") set->setActive(false);
        activeScraps.erase(activeScraps.begin() + long(i));
    }
}

void ScrapCommonLogic::stepPhysical(float dt) {
    for (size_t i = 0; i < activePhysicsScraps.size();) {
        ScrapObject& s = activePhysicsScraps[i];
        s.time += dt;
        if (s.transform && s.time < s.lifeTime) {
            ++i;
            continue;
        }
        zx::Object* piece = s.transform.get();
        // Read before the erase below. The grandparent is hidden only with the last entry, as
        // hiding it earlier could take pieces still being timed with it.
        const bool last = activePhysicsScraps.size() == 1;
        if (piece) {
            piece->setActive(false);
            if (last && piece->parent() && piece->parent()->parent())
                piece->parent()->parent()->setActive(false);
        }
        activePhysicsScraps.erase(activePhysicsScraps.begin() + long(i));
    }
}

// The flag stays up until the list is empty, so pieces launched meanwhile join this loop. A second
// routine would move every piece twice per step.
zx::Routine ScrapCommonLogic::ballistic() {
    isUpdate = true;
    while (!activeScraps.empty()) {
        co_await zx::nextPhysicsStep();
        stepBallistic(zx::engine().time().fixedDeltaTime());
    }
    isUpdate = false;
}

zx::Routine ScrapCommonLogic::physical() {
    isUpdatePhys = true;
    while (!activePhysicsScraps.empty()) {
        co_await zx::nextPhysicsStep();
        stepPhysical(zx::engine().time().unscaledDeltaTime());
    }
    isUpdatePhys = false;
}

ZX_COMPONENT(ScrapCommonLogic);

}  // namespace game
