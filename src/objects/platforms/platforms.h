// Platforms that give way under the player: one that drops a moment after the car lands on it or
// once impacts have worn it down, one that bombs bring down, and a piece that shatters on its
// first contact once something has released it.
#pragma once

#include "objects/props/scrap_choice.h"
#include "platform/physics/body.h"
#include "platform/scene/component.h"

namespace game {

class BreakingPlatform : public zx::Component {
public:
    zx::Ref<zx::Body> rigidbody;  ///< The own body when left empty.
    float delay = 1;              ///< Seconds from the car's first touch to the drop.
    int Health = 1000;            ///< Wear against impacts of other bodies; 0 ignores them.
    bool wasDestroyed = false;

    void fields(zx::Fields& f) override {
        f("rigidbody", rigidbody)("delay", delay)("Health", Health)("wasDestroyed", wasDestroyed);
    }
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& contact) override;

    void OnHit(float magnitude);
    void HealthCheck();

private:
    zx::Routine WaitForBreak();
    void drop();
};

class BombPlatform : public zx::Component {
public:
    zx::Ref<zx::Body> rigidbody;
    float delay = 0;
    int countToDestroy = 1;  ///< Bomb hits that bring it down.
    bool wasDestroyed = false;
    int health = 0;
    bool hasCarContact = false;  ///< The car stands on it; bombs do not count then.

    void fields(zx::Fields& f) override {
        f("rigidbody", rigidbody)("delay", delay)("countToDestroy", countToDestroy)(
            "wasDestroyed", wasDestroyed)("health", health)("hasCarContact", hasCarContact);
    }
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& contact) override;
    void onCollisionExit(const zx::Contact& contact) override;

    void OnHit(float) { HealthCheck(); }
    void HealthCheck();
    zx::Routine WaitForBreak();
};

class DestructableObject : public zx::Component {
public:
    bool wasActivated = false;
    bool wasKinematic = true;
    zx::Ref<zx::Body> body;
    ScrapChoice scraps{.ScrapType = ObjectScraps::ScrapType::Platform};

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const zx::Contact& contact) override;

private:
    zx::Routine Delay();
};

}  // namespace game
