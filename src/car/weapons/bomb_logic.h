// The player's bomb manager: keeps every dropped bomb's fuse, sets it off when its time is up or
// a frame after it touches something, and makes the blast of its kind with the fragments, fire
// and shocks that follow.
#pragma once

#include "car/weapons/bomb_common_logic.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Car2DAIController;

class BombLogic : public BombCommonLogic {
public:
    static constexpr const char* objectName = "_bombListUpdate";

    /// Bomb kinds.
    enum class types {
        DEFAULT = 0,
        FRAGMENT = 1,
        FRAGMENT_FIRE = 2,
        FRAGMENT_ELECTRO = 3,
        CLUSTER = 4,
        GRAVITY = 5,
        IMPROBABILITY = 6
    };

    /// One live bomb; a bomb without settings keeps these defaults.
    struct Object {
        float time = 0;  ///< Seconds since the drop.
        zx::Ref<zx::Object> transform;
        types type = types::DEFAULT;
        float lifeTime = 1;
        float radius = 15;
        float PercentForRadiusInCentre = 20;
        float impulse = 20000;
        float damage = 10;
        int fragmentCount = 0;
        int fragmentSpeed = 0;
        float fragmentGravityScale = 0.05f;
        float fragmentCloudWidth = 1;
        float fragmentLifeTime = 0;
        int fragmentDamage = 0;
        float efectDamage = 0;
        float efectDuration = 0;
        bool mainCarCollision = false;
    };

    /// A flame that sticks where a fire fragment hit a body and turns with it.
    struct cc {
        zx::Ref<zx::Object> fire;
        zx::Ref<zx::Object> target;
        float dist = 0;
        float angle = 0;  ///< Radians, from the hit point toward the body's position.
    };

    std::vector<Object> activeObjects;
    bool isUpdate = false;
    std::vector<cc> lis;
    // What the last bomb of each kind set, read by its fragments and effects still under way.
    float exp1FragmentDamage = 10, exp2FragmentDamage = 10, fireDamage = 10, fireDuration = 10;
    float exp3FragmentDamage = 10, shockWaveDamage = 10, shockWaveDuration = 10;
    float exp4FragmentDamage = 10, exp5FragmentDamage = 10;
    bool isMainCarDamaged = false;

    /// The manager of the current scene, made on first use.
    static BombLogic& instance();
    static bool exists() { return instance_ != nullptr; }

    void awake() override;
    void onDestroy() override;
    void update() override;

    /// Takes a dropped bomb under its fuse; returns the bomb's object.
    zx::Object& bomb(zx::Object& transform);
    /// A bomb touched something: it goes off in the next frame.
    void OnCollision(zx::Object& transform);

private:
    void explosion(const Object& record);
    /// Launches the record's fragments of the pooled kind `name`; `landed` runs where each one
    /// comes down, with the body it struck or none.
    void launchFragments(const Object& record, const std::string& name, bool withSound,
                         std::function<void(zx::Object*, zx::Vec2)> landed);
    /// A fragment's hit: its damage to the body it struck, unless that is the player's car.
    void fragmentHit(zx::Object* body, float damage) const;
    /// A flame where a fire fragment struck, stuck to the body and burning it down.
    void setOnFire(zx::Object& body, zx::Vec2 where);
    void moveFlames();
    zx::Routine burn(zx::Ref<zx::Object> body, float damage, float duration);
    zx::Routine shock(zx::Ref<Car2DAIController> car, float damage, float duration);

    static inline BombLogic* instance_ = nullptr;
};

}  // namespace game

ZX_ENUM_NAMES(game::BombLogic::types, {"DEFAULT", 0}, {"FRAGMENT", 1}, {"FRAGMENT_FIRE", 2},
              {"FRAGMENT_ELECTRO", 3}, {"CLUSTER", 4}, {"GRAVITY", 5}, {"IMPROBABILITY", 6});
