// A band of floating critters that keeps itself around the player's car: critters scattered in a
// window centred on the car, and whichever falls out of the window behind or ahead is moved to
// the opposite edge. The critters spin or drift and cry out when the car touches them.
#pragma once

#include "core/pool/pool_kinds.h"
#include "objects/props/object_actor.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class SpaceTrashGenerator : public zx::Component {
public:
    static constexpr const char* Ground = "Ground";
    float StartHeight = 5;  ///< Lowest height of the band.
    float Height = 15;      ///< Thickness of the band.
    float Width = 80;       ///< Width of the window centred on the target.
    float Density = 50;     ///< Area a critter.
    std::vector<zx::Ref<zx::Object>> Objects;
    PoolKind::Trash tr = PoolKind::Trash::none;

    void fields(zx::Fields& f) override {
        f("StartHeight", StartHeight)("Height", Height)("Width", Width)("Density", Density);
    }
    void awake() override;
    void onDestroy() override;

    /// The field of the scene, made when there is none.
    static SpaceTrashGenerator& instance();
    /// The field of the scene, or null: levels without critters have none.
    static SpaceTrashGenerator* existing() { return _instance; }

    zx::Object* Target() const { return _target.get(); }
    void SetTarget(zx::Object* target);
    void RefreshTrash();
    void SetParams(float startHeight, float height, float width, float density);
    void AddNewObject(float x, float y);
    void RemoveObject(zx::Object& critter);
    /// How many critters the band holds.
    int capacity() const;

private:
    zx::Routine UpdateTrash();
    zx::Ref<zx::Object> _target;
    static inline SpaceTrashGenerator* _instance = nullptr;
};

/// Spins a critter's sprite one way or the other.
class MoveCriters : public zx::Component {
public:
    zx::Ref<zx::Object> criters;
    int rnd = 1;
    float speed = 20;  ///< Degrees a second.

    void fields(zx::Fields& f) override { f("criters", criters)("rnd", rnd)("speed", speed); }
    void onEnable() override { picked_ = false; }
    void update() override;

private:
    bool picked_ = false;  ///< The direction is drawn on the first frame the critter is out.
};

/// Drifts a rocket sideways, a fixed step a frame.
class MoveCritersRocet : public zx::Component {
public:
    float X = 0;  ///< Drift since the component was made.
    float StartX = 0, StartY = 0;
    int dir = 0;  ///< 0 toward +x, 1 toward -x.

    void onEnable() override;
    void update() override;

private:
    void face(int direction);
    bool picked_ = false;
};

class CritersSound : public zx::Component {
public:
    /// The same cries and knocks as a prop's.
    using enCollSound = ObjectActor::enCollSound;
    enCollSound CollisionSound = enCollSound::none;

    void fields(zx::Fields& f) override { f("CollisionSound", CollisionSound); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

}  // namespace game
