// The mover of the bombs' fragments: each flies on a ballistic arc, one physics step at a time,
// until it strikes an enemy, a boss, the ground or an object, or its flight time is over.
#pragma once

#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <functional>
#include <vector>

namespace game {

class CannonballLogic : public zx::Component {
public:
    static constexpr const char* objectName = "_CannonLogicUpdate";
    /// Called where a fragment comes down, with the object struck or none.
    using Landed = std::function<void(zx::Object* hit, zx::Vec2 point)>;

    struct Object {
        Landed action;
        zx::Ref<zx::Object> transform;  ///< What shows the fragment; may be none.
        zx::Vec2 position{0.0f}, positionInPreviusFrame{0.0f};
        zx::Ref<zx::Object> hitTransform;
        float gravity = 0;
        float lifeTime = 0;
        float time = 0;
        zx::Vec2 force{0.0f};  ///< The velocity, units per second.
        float iter = 0;        ///< This step's fall, units per second.
    };

    /// The mover of the current scene, made on first use.
    static CannonballLogic& instance();
    static bool exists() { return instance_ != nullptr; }

    void awake() override;
    void onDestroy() override;

    /// Launches one fragment from `startPosition` at `direction` x `force`; returns its object.
    virtual zx::Object* fireBullets(Landed action, zx::Object* object, zx::Vec2 startPosition,
                                    zx::Vec2 direction, float force, float lifeTime, float gravity);

    const std::vector<Object>& flying() const { return fragments_; }

private:
    zx::Routine fly();

    std::vector<Object> fragments_;
    bool flying_ = false;
    static inline CannonballLogic* instance_ = nullptr;
};

}  // namespace game
