// The one pool of blob shadows of a scene: it hands a sprite to every object with a `Shadow` and,
// once a frame, lays each sprite on the ground under its object, tilted to the slope found by two
// rays. Nothing happens until the pool is started.
#pragma once

#include "core/pool/pool_base.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "world/legacy/shadow.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ShadowPool : public PoolBase {
public:
    /// One shadow sprite and the object it lies under.
    struct ShadowObject {
        zx::Ref<zx::Object> gameObject;  ///< The casting object.
        zx::Ref<zx::Object> shadow;      ///< The sprite.
        Shadow::ShadowType shadowType = Shadow::ShadowType::None;
        bool active = false;  ///< The sprite is shown.
        float size = 0.0f;    ///< Recorded; the sprite keeps its own size.

        /// Activates the sprite and records size and type.
        ShadowObject(zx::Object& sprite, float size, Shadow::ShadowType type);
        void setTransform(zx::Object* caster) { gameObject = caster; }
        void Enable();
        void Disable();
    };

    static constexpr const char* kTemplate = "Shadow";

    std::vector<ShadowObject> objectsWithShadow;
    std::vector<ShadowObject> shadowStack;  ///< Free shadows, hidden; the top is the back.
    bool isStarted = false;
    std::optional<zx::CastHit> hit1, hit2;
    zx::LayerMask layerCast = 0;

    void fields(zx::Fields& f) override;
    void onDestroy() override;
    void update() override;

    /// The pool of the current scene, made on first use as a scene object "ShadowPool".
    static ShadowPool& instance();
    static bool IsStarted() { return instance_ && instance_->isStarted; }

    /// Makes `count` sprites, keeps them all free and hidden, probes the "Ground" layer and
    /// starts the pool.
    void Init(int count);
    /// Starts the pool with the sprites it already has.
    void StartShadows() { isStarted = true; }
    /// Gives `caster` a shadow (taking back any it had) and returns its sprite; the sprite stays
    /// hidden until the ground under the caster is first found.
    zx::Object* CastShadow(zx::Object& caster, float size, Shadow::ShadowType type);

private:
    zx::Object* GetShadow();
    /// Wraps one more sprite of the pool and pushes it onto the free stack, hidden.
    void pushNew(float size, Shadow::ShadowType type);
    void release(ShadowObject entry);
    /// Lays a sprite under its caster when both rays find ground.
    void place(ShadowObject& entry);

    static inline ShadowPool* instance_ = nullptr;
};

/// Starts the scene's shadow pool with some sprites, for scenes that show blob shadows, probing
/// the layers their ground stands on.
class ShadowPoolStarter : public zx::Component {
public:
    int count = 10;
    std::vector<std::string> ground{"Ground"};  ///< Physics layer names.

    void fields(zx::Fields& f) override { f("count", count)("ground", ground); }
    void onStart() override;
};

}  // namespace game
