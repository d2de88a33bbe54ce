// Flies debris pieces on ballistic paths, one move per physics step with a pull that grows every
// step, spinning them and hiding them when their time is up; physical pieces are only timed.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class ScrapCommonLogic : public zx::Component {
public:
    /// One piece in flight.
    struct ScrapObject {
        zx::Ref<zx::Object> transform;
        float gravity = 0;
        float lifeTime = 0;  ///< Seconds.
        bool rotate = false;
        float time = 0;        ///< Seconds flown.
        zx::Vec2 force{0.0f};  ///< Velocity, units a second.
        float iter = 0;        ///< Taken off the vertical velocity at the next step.
    };

    std::vector<ScrapObject> activeScraps;
    std::vector<ScrapObject> activePhysicsScraps;
    bool isUpdate = false;
    bool isUpdatePhys = false;

    void awake() override;
    void onDestroy() override;

    /// The animator of the scene, made as "_scrapListUpdate" on first use.
    static ScrapCommonLogic& instance();

    /// Launches a free (inactive) piece from the point at `angle` degrees with `force`; a piece
    /// still in flight is left alone. Returns the piece.
    virtual zx::Object& animateScrap(zx::Object& piece, zx::Vec2 startPosition, float angle,
                                     float force, float lifeTime, bool rotate, float gravity);
    /// Puts a piece with a body there and pushes it with an impulse; it is hidden after its time.
    virtual zx::Object& animateScrap(zx::Object& piece, zx::Vec2 startPosition, zx::Vec2 force,
                                     float lifeTime);

    /// One ballistic step of every piece (what the routine runs after each physics step).
    void stepBallistic(float dt);
    /// One step of the physical pieces' timers.
    void stepPhysical(float dt);

private:
    zx::Routine ballistic();
    zx::Routine physical();
    static inline ScrapCommonLogic* instance_ = nullptr;
};

}  // namespace game
