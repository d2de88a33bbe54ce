// The thunder cloud: it comes up above the view, flies to an enemy car in reach, follows it and
// strikes it with lightning several times a second, then rises out of view.
#pragma once

#include "objects/bonuses/super_bonus_effect.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"

namespace game {

class CloudScript : public SuperBonusEffect {
public:
    float Damage = 300;      ///< Health a strike takes; a tenth of it from a boss.
    float PauseTime = 0.1f;  ///< Seconds between strikes.
    float CloudMoveSpeed = 4;
    zx::Vec2 DeltaPos{0.0f, 13.0f};  ///< The cloud's offset from what it follows.
    zx::Ref<zx::Object> Lightning;   ///< Switched on at every strike; plays once and hides.
    float Radius = 20;               ///< Reach around the view centre, along x.
    zx::Ref<zx::Object> _target;
    const EnemyList* Targets = nullptr;
    zx::Ref<zx::Object> Car;  ///< The view centre, where the cloud waits when no car is in reach.
    float t = 0;              ///< Hunting time left; the manager's Stop sets it to 0.

    void fields(zx::Fields& f) override;
    void Activate(zx::Object* car, const EnemyList* targets,
                  std::function<void()> onEndCallBack) override;
    /// The car followed now: the last one while it is alive and in reach, else the first live
    /// car of the list in reach, else the view centre.
    zx::Object* Target();
    /// One strike at the target.
    void LightningShoot();

private:
    zx::Routine flight(std::function<void()> onEndCallBack);
    bool inReach(const zx::Object& o) const;
};

}  // namespace game
