// An enemy car's damage, its death and what it leaves behind, and the health bar above it.
#include "enemies/car2d_ai_controller.h"

#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "enemies/ai_health_bar.h"
#include "enemies/enemy_names.h"
#include "enemies/enemy_race_link.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/missions/mission_config_new.h"

#include <functional>
#include <string>

namespace game {

// ---- damage and death ----

void Car2DAIController::TakeDamage(float amount) {
    // ChangeHealth takes a signed change, so a hit goes in negated: 15 damage is passed as -15.
    // The looks are then refreshed from the gauge here too, without relying on HealthChanged being
    // called.
    HealthModule().ChangeHealth(-amount);
    SetDamageState();
}

// Hands the negated value to the health module's IncreaseHealth and, unlike TakeDamage, does not
// refresh the damage looks itself.
void Car2DAIController::SetDamage(float percent) {
    HealthModule().IncreaseHealth(-percent);
}

// Passes the new health on in a fixed order: listeners, bar, looks and only then death, so
// listeners get the final fraction while the enemy is still active.
void Car2DAIController::HealthChanged() {
    // A lethal hit reports twice (the change, then the rounding to zero): the enemy dies once.
    if (dead_) return;
    const Barrel& g = HealthModule().gauge();
    // 30 health of 120 gives 0.25. A gauge whose maximum is zero gives 0 instead of dividing by
    // it, and that counts as no health left below.
    const float fraction = g.MaxValue > 0 ? g.Value() / g.MaxValue : 0.0f;
    if (OnHeathChanged.count() > 0) OnHeathChanged(fraction);
    ChangeLabelValue();
    SetDamageState();
    // An enemy that is switched off does not die here, even at zero health. OnDie is raised after
    // Death has finished, so its listeners find the object already inactive; the exploding bite in
    // Eating calls Death directly and does not raise it.
    if (fraction <= 0 && enabled_) {
        Death(for_tutorial);
        if (OnDie.count() > 0) OnDie();
    }
}

// Reports turbo as a fraction of its maximum, or 0 when the maximum is zero.
void Car2DAIController::TurboChanged() {
    const Barrel& g = TurboModule().gauge();
    if (OnTurboChanged.count() > 0) OnTurboChanged(g.MaxValue > 0 ? g.Value() / g.MaxValue : 0);
}

void Car2DAIController::Death(bool withReward) {
    if (dead_) return;
    // Set before any hook or module is called, so a health report or a second Death arriving
    // during the steps below returns at once.
    dead_ = true;
    EnemyRaceLink& link = EnemyRaceLink::current();
    const std::string& name = object().name();
    const zx::Vec2 at = object().position();

    if (!SoundOfAi.empty()) Audio::Stop(SoundId{SoundOfAi});
    if (!SoundAIVoise.empty()) Audio::Stop(SoundId{SoundAIVoise});
    Audio::PlayAsync("crash_car_01_sn");

    if (link.buritoCount) {
        // A burrito enemy passes -1 and any other passes 0, yet both look at the returned count.
        // The eat bar is therefore reset whenever that count is zero, whichever kind of enemy
        // died.
        const int left = isBuritoCar() ? link.buritoCount(-1) : link.buritoCount(0);
        if (left == 0 && link.eatBar) link.eatBar(0.0f, false);
    }

    // The aiKilled hook replaces the whole fallback: with it set, neither the enemy list nor the
    // rubies are touched here.
    if (link.aiKilled) {
        link.aiKilled(*this, withReward);
    } else if (RaceManager::exists()) {
        RaceManager& race = RaceManager::instance();
        // Empty references are dropped along with this enemy, so the list shrinks by more than one
        // if others have gone.
        std::erase_if(race.activeAIs, [this](const zx::Ref<Car2DAIController>& a) {
            return !a || a.get() == this;
        });
        if (withReward) race.rubinsAI += reward;
    }
    // Mission progress and the death hook are handled apart from the rubies, so they run for a
    // rewarded kill whichever branch was taken above.
    if (withReward) {
        if (link.enemyDeath) link.enemyDeath(constructor->carName);
        save::Shop& shop = Progress::shop();
        if (shop.MissionPlayedNow && shop.MissionTupe == MissionConfigNew::MissionType::KillEnemy) {
            if (link.missionKill)
                link.missionKill();
            else if (RaceLogic::HasInstance())
                ++RaceLogic::instance().MissionCurrentLevCount;
        }
    }

    Pool::ScrapEnemy(at, constructor->isCar, constructor->carType, constructor->carName, Morph);
    if (Freeze) Pool::ScrapIce(at);

    // Only a name found in the race boss list is recorded in the save; other enemies give no
    // index.
    if (std::optional<int> index = EnemyNames::indexOf(name, EnemyNames::kRaceBoss))
        Progress::shop().SetMonstroCarInfo(*index, 1);

    // carType counts from zero, so 2 is the third entry of the constructor's list.
    if ((constructor->location == 3 || constructor->location == 4) && constructor->carType == 2)
        Pool::Animate(Pool::Explosion::exp25, at);

    // This sound comes on top of the one played at the start of the death. Type 0 and types above
    // 4 add nothing.
    switch (constructor->carType) {
        case 1:
        case 2:
        case 3:
            Audio::PlayAsyncRandom({"crash_car_03_sn", "crash_car_04_sn", "crash_car_05_sn"});
            break;
        case 4:
            Audio::PlayAsync("crash_car_02_sn");
            break;
        default:
            break;
    }

    yOffset = {0.0f, 0.0f};
    // Car2DConstructor::onEnable reads this flag: if the object is activated again, it switches
    // itself off instead of registering for the race.
    constructor->hasDied = true;
    setEnabled(false);
    object().setActive(false);
    if (link.restorePlayerTurbo) link.restorePlayerTurbo();
}

// ---- health bar and damage looks ----

zx::Object* Car2DAIController::HealthLabel() {
    // The bar is created on the first request and kept. When the resources or the template are
    // missing nothing is cached, so callers must accept null and the next call tries again.
    if (healthBar_) return healthBar_.get();
    auto* resources = engine().findSystem<zx::Resources>();
    if (!resources || !resources->hasTemplate("AIHealthBar")) return nullptr;
    zx::Object* bar = resources->instantiate("AIHealthBar");
    if (!bar) return nullptr;
    bar->setPosition({0.0f, 3.0f});
    bar->setRotation(0.0f);
    bar->setLocalScale({1.0f, 1.0f});
    if (auto* follow = bar->get<AiHealthBar>())
        follow->itemToFollow = zx::Ref<zx::Object>(object());
    healthBar_ = zx::Ref<zx::Object>(*bar);
    return bar;
}

// The line is the first child of the bar template, so the order of children in that template
// matters.
zx::Object* Car2DAIController::HealthLine() {
    if (healthLine_) return healthLine_.get();
    zx::Object* bar = HealthLabel();
    if (!bar || bar->childCount() == 0) return nullptr;
    healthLine_ = zx::Ref<zx::Object>(bar->child(0));
    return healthLine_.get();
}

void Car2DAIController::ChangeLabelValue() {
    zx::Object* line = HealthLine();
    // HealthLine runs before the enabled check, so the bar may be created while the enemy is off;
    // only the scaling waits. With 45 health of 60 the line is scaled to 0.75 of its width.
    if (!line || !enabled_) return;
    const Barrel& g = HealthModule().gauge();
    line->setLocalScale({g.MaxValue > 0 ? g.Value() / g.MaxValue : 0.0f, 1.0f});
}

// Appends the looks in the order 0, 1, 2, which SetDamageState uses as indices. A look that isn't
// found leaves no gap, so the list ends up shorter than three and the looks are then left alone.
void Car2DAIController::findDamageStances() {
    for (int look = 0; look < 3; ++look) {
        const std::string upper = "Dmg_" + std::to_string(look);
        const std::string lower = "dmg_" + std::to_string(look);
        // Depth first; at each level the first match ends that level's search.
        std::function<zx::Object*(zx::Object&)> find = [&](zx::Object& o) -> zx::Object* {
            for (int i = 0; i < o.childCount(); ++i) {
                zx::Object& c = o.child(i);
                if (c.name() == upper || c.name() == lower) return &c;
            }
            for (int i = 0; i < o.childCount(); ++i)
                if (zx::Object* hit = find(o.child(i))) return hit;
            return nullptr;
        };
        if (zx::Object* hit = find(object())) damageStances.emplace_back(*hit);
    }
}

void Car2DAIController::SetDamageState() {
    if (damageStances.size() < 3) return;
    const Barrel& g = HealthModule().gauge();
    const float p = g.MaxValue > 0 ? g.Value() / g.MaxValue * 100.0f : 0.0f;
    // The lower bound belongs to the better look: 60 percent shows look 0, 59 and 30 show look 1,
    // and 29 shows look 2.
    const int shown = p >= 60 ? 0 : p >= 30 ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        if (damageStances[size_t(i)]) damageStances[size_t(i)]->setActive(i == shown);
}

// Uses the same bounds as SetDamageState, so a change to one must be made in the other.
int Car2DAIController::GetDegreeDamage(float percent) {
    return percent < 30 ? 2 : percent < 60 ? 1 : 0;
}

}  // namespace game
