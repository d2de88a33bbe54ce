// The freeze: every enemy car but the copters is locked in a block of ice for the bonus's time.
// A frozen car is left with 1 health, so that the player's car shatters it with a touch; a car
// still frozen at the end thaws with its old health and then takes the block's damage.
#pragma once

#include "core/audio/audio_manager.h"
#include "objects/bonuses/super_bonus_effect.h"
#include "platform/scene/routine.h"

namespace game {

class GlacierScript;

class IceEffecrScript : public SuperBonusEffect {
public:
    static constexpr const char* loopSound = "gfx_freeze_01_sn";

    zx::Ref<GlacierScript> g;  ///< The block placed last.
    const EnemyList* ActiveTargets = nullptr;
    /// The cars given a block in this run.
    std::vector<zx::Ref<zx::Object>> Targets;
    float t = 0;  ///< Freeze time left; the manager's Stop sets it to 0.

    void fields(zx::Fields& f) override;
    void onDisable() override;
    void Activate(zx::Object* car, const EnemyList* targets,
                  std::function<void()> onEndCallBack) override;

private:
    zx::Routine freeze(std::function<void()> onEndCallBack);
    SoundId sound_;
};

/// One block of ice around a frozen car, taken from the pool ("Ice").
class GlacierScript : public zx::Component {
public:
    float time = 0;      ///< Seconds the block holds its car.
    float damage = 400;  ///< Taken from the car when the block thaws; half from a boss.
    zx::Ref<zx::Object> target;
    zx::Ref<Car2DAIController> ai;
    /// The car's health and bite before the freeze, given back at the thaw.
    float startHealth = 0, startDamage = 0;

    void fields(zx::Fields& f) override;
    void onTriggerEnter(const zx::Contact& contact) override;
    void onDisable() override { holding_ = false; }

    /// Holds the car `ai` (whose object is `target`) for `time` seconds.
    void Init(float time, zx::Object* target, Car2DAIController* ai);
    /// Lets the wheels go, takes `damage` (half from a boss) and gives the block back.
    void Kill(float damage);
    bool holding() const { return holding_; }

private:
    zx::Routine hold();
    /// A block that already holds the car hands its saved values over and goes.
    bool takeOverFrom(Car2DAIController& car);
    bool holding_ = false;
    bool savedValues_ = false;
};

}  // namespace game
