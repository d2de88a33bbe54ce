// The level's streamer of enemy cars: it releases them as the camera comes near but never hides
// one again; a car left far behind or run far ahead is dropped back onto the ground just inside
// the window's rear edge, one every 0.7 s, and the older regular enemies are weakened.
#pragma once

#include "enemies/car2d_ai_controller.h"
#include "platform/physics/physics_layers.h"
#include "world/streaming/new_level_generator_item.h"

#include <deque>
#include <map>

namespace game {

/// The enemy controller of each car object, looked up by the object.
struct EnemiesDictionary {
    struct Pair {
        static constexpr std::string_view typeName = "Pair";
        zx::Ref<zx::Object> go;
        zx::Ref<Car2DAIController> car;
        void fields(zx::Fields& f) { f("go", go)("car", car); }
    };
    std::vector<Pair> pairs;

    /// The controller recorded for a car, or nullptr.
    Car2DAIController* get(const zx::Object& go) const;
    /// Records (or replaces) the controller of a car.
    void set(zx::Object& go, Car2DAIController* car);
    void clear() { pairs.clear(); }
};

class NewEnemyGenerator : public NewLevelGeneratorItem {
public:
    static constexpr float kDropInterval = 0.7f;  ///< Game seconds between two drops.
    static constexpr int kStrongCars = 5;  ///< The most recently released keep their strength.

    EnemiesDictionary enemiesDictionary;
    bool isActivated = false;
    /// True while a car waits in the drop queue.
    std::map<const zx::Object*, bool> drop;
    std::vector<zx::Ref<zx::Object>> buffQueue;
    /// What a dropped car is set down on.
    zx::LayerMask layerMask = 0;
    std::deque<zx::Ref<zx::Object>> dropQueue;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    /// Spreads the enemy cars' drawing orders apart, once.
    void onStart() override;

    void Init(std::vector<zx::Ref<zx::Object>> list, float distance) override;
    /// Sets a car down just inside the window's rear edge.
    void DropCar(zx::Object& item);
    /// Weakens the oldest regular enemy once more than five have been released.
    void CheckQueue();

protected:
    void stream() override;

private:
    Car2DAIController* controllerOf(zx::Object& car);
    void placeOnStacks();
    void released(zx::Object& car) override;
    void queueDrop(zx::Object& car);
    zx::Routine firstRun();
    zx::Routine DropCars();
    zx::Routine DebuffEnemy(zx::Ref<Car2DAIController> ai);
};

}  // namespace game
