// The one shell simulator of a race scene: turret shells are no physics bodies, so it moves every
// shell in flight once per physics step, finds what its path crossed and reports the hit.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class TurelLogic : public zx::Component {
public:
    static constexpr const char* kObjectName = "_TurelLogicUpdate";
    /// Layers a shell can hit: the player's car for an enemy's shell, enemy cars otherwise.
    static constexpr const char* kPlayerLayer = "Car";
    static constexpr const char* kEnemyLayer = "EnemyCar";

    /// (shell, what it hit or nullptr when it expired, where the shell stands)
    using onHitDelegate = zx::Event<zx::Object*, zx::Object*, zx::Vec2>;

    /// One shell in flight.
    struct Object {
        zx::Ref<zx::Object> transform;
        zx::Ref<zx::Object> hitTransform;
        zx::Vec2 previusFramePosition{0.0f};
        float gravity = 0;
        float lifeTime = 0;    ///< Seconds of flight.
        float time = 0;        ///< Seconds flown.
        zx::Vec2 force{0.0f};  ///< Velocity, units per second.
        float iter = 0;        ///< The velocity's vertical decrement on the next step.
        bool ai = false;       ///< Fired by an enemy.
    };

    onHitDelegate onHit;
    std::vector<Object> activeObjects;  ///< In firing order.
    bool isUpdate = false;

    /// The simulator of the open scenes, made on a new object on first use.
    static TurelLogic& instance();
    static bool exists() { return instance_ != nullptr; }

    void awake() override;
    void onDestroy() override;

    /// Launches an inactive `obj` from `startPosition` along the unit `dir` at `force` units per
    /// second; an active one is left alone. Returns `obj`.
    virtual zx::Object& fireBullets(zx::Object& obj, zx::Vec2 startPosition, zx::Vec2 dir,
                                    float force, float lifeTime, float gravity, bool ai);

private:
    zx::Routine stepping();
    /// One physics step of one shell; true when it finished.
    bool step(Object& shell, float dt);

    static inline TurelLogic* instance_ = nullptr;
};

}  // namespace game
