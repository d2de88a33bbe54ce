// The harpoon enemy: it drives at the player's car like a biter and, from behind and in range,
// fires a harpoon on a rope. A hit hooks the car and reels it in backwards with the car's own
// drive switched off; a miss flies past and is pulled back. A cooldown follows either.
#pragma once

#include "platform/anim/animation.h"
#include "platform/physics/joint.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class Car2DAIController;
class Car2DConstructor;
class Car2DController;
class Car2DEngineModuleBase;
class RepeatMaterial;

class StingerLogic : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    zx::Ref<RepeatMaterial> lineRepeater;  ///< Draws the rope between its ends.
    zx::Ref<zx::DistanceJoint> joint;      ///< The tow rope; off while idle.
    float jointDistance = 3;               ///< Rope length at the end of reeling in.
    float pullDistance = 12;               ///< Firing range.
    float duration = 1.5f;                 ///< Seconds of reeling in.
    float cooldown = 4;                    ///< Seconds from the end of a shot to the next.
    zx::Vec2 lastPoint{0.0f};              ///< Where the last missed harpoon ended.
    float boostEngineCoof = 1;             ///< Engine factor while reeling in.
    zx::Ref<zx::Animation> animation;
    std::string clipName = "enemy_01_jaw_idle_1";
    bool canPull = true;
    bool isPulling = false;
    float harpoonFlyTime = 2;
    float harpoonMissChance = 0.1f;
    float minMissOffsetAngle = 5, maxMissOffsetAngle = 30;  ///< Degrees.
    bool isHarpoonSet = false;
    zx::Ref<zx::Object> harpoonEnding;  ///< The harpoon's tip.
    zx::Ref<zx::LineRenderer> line;

    static constexpr const char* kShotSound = "enemies_stinger";

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;

    Car2DController* target() const;
    Car2DEngineModuleBase& EngineModule();
    Car2DConstructor* constructor();
    bool isAhead() const;

    /// Hooks (true) or releases the player's car.
    void EnablePull(bool enable);
    /// The drive step: turn, drive, cool the bite.
    void BasicLogic();
    bool retracting() const { return retracting_; }

private:
    zx::Routine Harpoon();
    zx::Routine WaitTime(bool isSucess);
    zx::Routine HarpoonPulling();
    zx::Routine HideHarpoon(zx::Vec2 from);
    void startRetraction(zx::Vec2 from);
    void setRope(zx::Vec2 from, zx::Vec2 to);
    void showRope(bool on);
    void placeTip(zx::Vec2 at, float degrees);
    void releaseTip();

    zx::RoutineRef flight_, reel_, retraction_;
    bool retracting_ = false;
    bool boosted_ = false;
    float torqueBefore_ = 0, speedBefore_ = 0;
};

}  // namespace game
