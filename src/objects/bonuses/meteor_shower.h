// The meteor shower: for a few seconds meteors rain down ahead of the view and blow up where they
// land, hurting the enemy cars around the impact.
#pragma once

#include "car/weapons/bomb_common_logic.h"
#include "core/audio/audio_manager.h"
#include "objects/bonuses/super_bonus_effect.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"

namespace game {

class MeteorShowerScript : public SuperBonusEffect {
public:
    static constexpr const char* loopSound = "gfx_earthquake_01_sn";

    float Frequency = 3;             ///< Meteors a second.
    zx::Vec2 DeltaPos{0.0f, 13.0f};  ///< The drop line's offset from the view centre.
    float Radius = 20;               ///< How far ahead of the view centre meteors may fall.
    zx::Ref<zx::Object> Car;         ///< The view centre.
    float time = 0;                  ///< Shower time left; the manager's Stop sets it to 0.

    void fields(zx::Fields& f) override;
    void onDisable() override;
    void Activate(zx::Object* car, const EnemyList* targets,
                  std::function<void()> onEndCallBack) override;
    /// Drops one of the three meteors from the pool, 10 units behind to `Radius` ahead.
    void SpawnMeteor();

private:
    zx::Routine shower(std::function<void()> onEndCallBack);
    SoundId sound_;
};

/// A falling meteor ("Meteor_0" to "Meteor_2" in the pool): it blows up on its first touch of
/// anything but another meteor.
class MeteorScript : public BombCommonLogic {
public:
    static constexpr const char* impactSound = "gfx_earthquake_02_sn";

    float Damage = 300, Radius = 5, Power = 150, radiuspercent = 0;

    void fields(zx::Fields& f) override;
    /// A meteor taken from the pool again starts its fall at rest.
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& contact) override;
};

}  // namespace game
