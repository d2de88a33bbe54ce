// What the enemies need of the race they drive in. The race controller fills it in when it sets
// a race up; an enemy outside a race (a test ground, a demo) finds defaults that act on the car
// it bites and on the race manager directly.
#pragma once

#include <functional>
#include <string>

namespace zx {
class Object;
}

namespace game {

class Car2DAIController;

struct EnemyRaceLink {
    /// The player's car loses `damage` health to a bite (`RaceLogic.EatMainCar`).
    std::function<void(float damage)> eatMainCar;
    /// A kill: with reward it is credited (`RaceLogic.onAIKilled` with kind and reward), without
    /// it the enemy only leaves the race's active list.
    std::function<void(Car2DAIController& ai, bool withReward)> aiKilled;
    /// A burrito enemy came (+1) or went (-1); returns the count after the change
    /// (`RaceLogic.CountBuritoCar`).
    std::function<int(int change)> buritoCount;
    /// The HUD's eat bar, 0..1, and whether its panel shows.
    std::function<void(float fill, bool shown)> eatBar;
    /// A kill of the named enemy, for the missions (`MissionsManager.OnEnemyDeath`).
    std::function<void(const std::string& carName)> enemyDeath;
    /// A kill during a kill-the-enemies mission (`RaceLogic.MissionCurrentLevCount`).
    std::function<void()> missionKill;
    /// The player car's turbo gauge is switched back on after a kill.
    std::function<void()> restorePlayerTurbo;

    /// The race's player car once it exists (`RaceLogic.car`).
    std::function<zx::Object*()> playerCar;
    /// Registers a released enemy and prepares it (`RaceLogic.InitAI`, which numbers it and
    /// calls its Init).
    std::function<void(Car2DAIController& ai, int carType)> initAI;

    /// The link of the running game; emptied when the engine goes.
    static EnemyRaceLink& current();
};

}  // namespace game
