// The race's shared counters: rubies from pickups and from kills, the live enemy cars, the start
// and finish points, and the player car's place in the running order along x.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class Car2DAIController;

/// A small race tracker: elapsed time, the running order of the tracked points, and the lose and
/// finish notifications.
class RaceManagerBase : public zx::Component {
public:
    zx::Event<> onFinish;

    void Init(zx::Object& car, zx::Object& start, zx::Object& finish,
              const std::vector<zx::Object*>& cars = {});
    virtual void StartRace() { p_isStarted = true; }
    virtual void Restart() {}
    virtual void OnPositionChanged() {}
    virtual void OnLose() { p_isStarted = false; }
    virtual void OnFinish();

    void update() override;

    bool isStarted() const { return p_isStarted; }
    float timeElapsed() const { return p_timeElapsed; }
    zx::Object* car() const { return p_car.get(); }
    zx::Object* start() const { return p_start.get(); }
    zx::Object* finish() const { return p_finish.get(); }
    int position() const { return p_position; }
    int totalCars() const { return p_totalCars; }
    const std::vector<zx::Ref<zx::Object>>& carTransforms() const { return p_carTransforms; }

protected:
    bool p_isStarted = false;
    float p_timeElapsed = 0;  ///< Game seconds since the start.
    zx::Ref<zx::Object> p_car;
    std::vector<zx::Ref<zx::Object>> p_carTransforms;
    zx::Ref<zx::Object> p_finish, p_start;
    int p_position = 0;
    int p_totalCars = 0;

private:
    void checkPosition();
};

class RaceManager : public RaceManagerBase {
public:
    static constexpr const char* objectName = "_RaceManager";

    int rubins = 0;    ///< Rubies collected from pickups in this race.
    int rubinsAI = 0;  ///< Rubies from killed enemies.
    std::vector<zx::Ref<Car2DAIController>> activeAIs;

    /// The manager of the race scene, made on first use.
    static RaceManager& instance();
    static bool exists() { return instance_ != nullptr; }

    /// Empties the enemy list and zeroes both ruby counters.
    void Reset();

    void awake() override;
    void onDestroy() override;

private:
    static inline RaceManager* instance_ = nullptr;
};

}  // namespace game
