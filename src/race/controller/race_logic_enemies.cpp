// The race controller's enemies: their registration and speed-up, the hold before the start and
// the release at it, and what they report back (bites, kills, burritos, the turbo after a kill).
#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/enemy_race_link.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_position_bar.h"
#include "race/missions/missions_manager.h"
#include "world/streaming/new_level_generator.h"
#include "world/streaming/new_level_generator_item.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// The percent by which the speed-up of the debuff meter raises a new enemy's top speed.
float speedUpPercent(LevelDifficult difficulty) {
    // Without a setting for this difficulty the value is 1, and InitAI reads it as a percent, so
    // the enemy still gains one hundredth of its top speed.
    return LevelDifficultySettings::instance().debuff.speedingAi(difficulty).value_or(1.0f);
}

/// How much stronger the harder modes send the enemies: their health and bite, by the
/// difficulty's factor of the difficulty settings (1 on Easy and in the arena, which races Easy).
float enemyStrength(LevelDifficult difficulty) {
    const LevelDifficultySettings::HP& hp = LevelDifficultySettings::instance().hp;
    const float factor = difficulty == LevelDifficult::Hard        ? hp.hard
                         : difficulty == LevelDifficult::Hightmare ? hp.hightmare
                                                                   : 1.0f;
    // A zero or negative factor counts as 1, so a bad setting cannot send out enemies with no
    // health or a negative bite.
    return factor > 0 ? factor : 1.0f;
}

}  // namespace

void RaceLogic::InitAI(Car2DAIController& controller, bool isCar) {
    // The number is used up even when the player's car is not there yet: an enemy that takes 3
    // here and is registered again after five others have come gets 9, so ids are unique but may
    // have gaps.
    controller.id = aiId++;
    if (!car) {
        // Registered again, with a new number, once the race is prepared.
        zx::Ref<Car2DAIController> late(&controller);
        // The entry holds a reference that is tested when it runs, so an enemy gone by then is
        // skipped.
        NonInitedAI.push_back([this, late, isCar] {
            if (late) InitAI(*late, isCar);
        });
        controller.Init(nullptr);
        return;
    }
    controller.Init(&car->object());
    // Init has just read the enemy's own numbers, so the factor counts once per release.
    if (const float strength =
            enemyStrength(LevelDifficultyManager::instance().currentLevelDifficult());
        strength != 1.0f) {
        // The maximum is raised first and the gauge then filled to it: with a factor of 1.5, an
        // enemy of 200 health starts with 300 out of 300.
        Barrel& health = controller.HealthModule().gauge();
        health.MaxValue *= strength;
        health.setValue(health.MaxValue);
        controller.EatDamage *= strength;
    }
    // Every weapon on the player's car must be told of the enemy here, as weapons take their
    // targets one at a time.
    for (Car2DWeaponModuleBase* weapon : car->AllWeapons()) weapon->AddTarget(controller.object());
    if (gui && gui->interface_PositionBar)
        gui->interface_PositionBar->InitAIs(&controller.object());
    // accelerationAI raises this flag, and it is read only at registration, so enemies already
    // registered keep their speed. At 15 percent, a top speed of 20 becomes 23.
    if (LevelDifficultySettings::instance().debuff.OnDebuff) {
        Car2DEngineModuleBase& engine = controller.EngineModule();
        const float p = speedUpPercent(LevelDifficultyManager::instance().currentLevelDifficult());
        engine.MaxSpeed += engine.MaxSpeed * 0.01f * p;
    }
    // An enemy that registers before the start waits under holdEnemy, and releaseEnemy undoes that
    // hold.
    if (!gameStarted) holdEnemy(controller);
    if (!race) return;
    // Registration can come more than once for the same enemy. A second entry would make
    // killLiveEnemies call Death on it twice.
    auto& live = race->activeAIs;
    const bool listed = std::any_of(live.begin(), live.end(),
                                    [&](const auto& ai) { return ai.get() == &controller; });
    if (!listed) live.emplace_back(controller);
}

// The controller is switched off but the body is left to physics, so a held enemy can settle on
// the ground while the brake keeps it in place.
void RaceLogic::holdEnemy(Car2DAIController& enemy) {
    enemy.setEnabled(false);
    enemy.setKinematic(false);
    enemy.EngineModule().Break(true);
}

void RaceLogic::releaseEnemy(Car2DAIController& enemy) {
    enemy.setEnabled(true);
    enemy.EngineModule().Break(false);
}

// Rebuilds the list that muteEnemies walks. It is emptied before the generator is checked, so no
// enemies of an earlier call stay when there is no generator; enemies added later are missing
// until the next call.
void RaceLogic::findLevelEnemies() {
    car2DAIController.clear();
    if (!newLevelGenerator || !newLevelGenerator->enemiesGenerator) return;
    for (const zx::Ref<zx::Object>& item : newLevelGenerator->enemiesGenerator->allItems)
        if (item)
            if (auto* enemy = item->get<Car2DAIController>())
                car2DAIController.emplace_back(*enemy);
}

void RaceLogic::killLiveEnemies() {
    if (!race) return;
    // Each death takes the enemy off the list, so the list is walked as it was.
    const std::vector<zx::Ref<Car2DAIController>> live = race->activeAIs;
    for (const zx::Ref<Car2DAIController>& enemy : live)
        if (enemy) enemy->Death(false);
    std::erase_if(race->activeAIs, [](const auto& enemy) { return !enemy; });
}

// Picks the enemy registered last among the live ones, and sends the largest float through the
// ordinary damage path instead of calling Death.
void RaceLogic::KillEnemy() {
    if (!race || race->activeAIs.empty() || !race->activeAIs.back()) return;
    race->activeAIs.back()->TakeDamage(std::numeric_limits<float>::max());
}

void RaceLogic::SpawnSomeCar() {
    static constexpr const char* kinds[] = {"enemy_01_gator", "enemy_02_oldMatt",
                                            "enemy_03_schoolBus", "enemy_04_smarty",
                                            "enemy_09_bigFoot"};
    if (!car) return;
    // The index below needs r from 1 to 5, so the upper bound is exclusive; a sixth kind needs a
    // bound of 7.
    const int r = zx::engine().random().range(1, 6);
    zx::Object* enemy = zx::engine().system<zx::Resources>().instantiate(kinds[r - 1]);
    if (!enemy) return;
    enemy->setPosition(car->object().position() + zx::Vec2(2.0f, 5.0f));
    if (newLevelGenerator && newLevelGenerator->enemiesGenerator)
        newLevelGenerator->enemiesGenerator->AddItem(enemy);
}

void RaceLogic::muteEnemies() {
    for (const zx::Ref<Car2DAIController>& enemy : car2DAIController)
        if (enemy && enemy->object().activeInHierarchy()) enemy->start(enemy->SoundOff());
}

// The callbacks capture nothing and look up the controller when they are called, so they hold no
// pointer to a race that has ended.
void RaceLogic::linkEnemies() {
    EnemyRaceLink& link = EnemyRaceLink::current();
    link.eatMainCar = [](float damage) {
        if (HasInstance()) instance().EatMainCar(damage);
    };
    link.aiKilled = [](Car2DAIController& ai, bool withReward) {
        if (!HasInstance()) return;
        if (!withReward) {
            instance().onAIKilled(&ai);
            return;
        }
        // An enemy without a constructor counts as type 0 and not as a car, so its kill gets the
        // boss words and does not count towards a streak.
        const Car2DConstructor* kind = ai.constructor.get();
        instance().onAIKilled(kind ? kind->carType : 0, kind && kind->isCar, ai.reward, &ai);
    };
    link.buritoCount = [](int change) {
        if (!HasInstance()) return 0;
        // Adds the change and returns the new count, so a change of 0 just reads it.
        return instance().CountBuritoCar += change;
    };
    link.eatBar = [](float fill, bool shown) {
        if (HasInstance()) instance().setEatBar(fill, shown);
    };
    link.enemyDeath = [](const std::string& carName) {
        MissionsManager::Instance().OnEnemyDeath(carName);
    };
    link.missionKill = [] {
        if (HasInstance()) ++instance().MissionCurrentLevCount;
    };
    link.restorePlayerTurbo = [] {
        if (!HasInstance() || !instance().car) return;
        Barrel& turbo = instance().car->TurboModule().gauge();
        if (!turbo.Enable) turbo.Enable = true;
    };
    link.playerCar = []() -> zx::Object* {
        if (!HasInstance() || !instance().car) return nullptr;
        return &instance().car->object();
    };
    link.initAI = [](Car2DAIController& ai, int) {
        if (HasInstance()) instance().InitAI(ai, ai.constructor && ai.constructor->isCar);
    };
}

}  // namespace game
