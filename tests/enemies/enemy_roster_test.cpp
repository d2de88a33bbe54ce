// Every enemy that races as a car, on a track against a standing player's car: it moves, attacks
// the way its encyclopedia card says, has the card's health, dies to damage, and pays and counts
// its kill once.
#include "enemies/enemy_fixture.h"

#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/airship/zeppelin_bomb_thrower.h"
#include "enemies/airship/zeppelin_logic.h"
#include "enemies/behaviours/copter_logic.h"
#include "enemies/behaviours/stinger_logic.h"
#include "enemies/bosses/omnomnom_logic.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/car2d_constructor.h"
#include "enemies/eat_logic.h"
#include "enemies/enemy_names.h"
#include "enemies/enemy_race_link.h"
#include "enemies/weapons/car2d_gun.h"
#include "menus/monstropedia/monstropedia_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace game;
using game::testing::EnemyFixture;

namespace {

enum class Attack { Bite, Kamikaze, Gun, Harpoon, Swallow, Bombs };
enum class Grade { Small, Medium, Large };
enum class Pace { Slow, Medium, Fast };

struct Card {
    const char* name;
    float hp;
    Grade damage;
    Attack attack;
    Pace speed;
};

Grade gradeNamed(std::string_view text) {
    return text == "SMALL" ? Grade::Small : text == "MEDIUM" ? Grade::Medium : Grade::Large;
}
Pace paceNamed(std::string_view text) {
    return text == "FAST" ? Pace::Fast : text == "MEDIUM" ? Pace::Medium : Pace::Slow;
}
/// The card's attack as the way it reaches the car: teeth, jaws, drills, saws and the like bite.
Attack attackNamed(std::string_view text) {
    if (text == "KAMIKAZE") return Attack::Kamikaze;
    if (text == "BULLETS" || text == "ROCKETS" || text == "BARREL") return Attack::Gun;
    if (text == "STING") return Attack::Harpoon;
    if (text == "BOMBS") return Attack::Bombs;
    return Attack::Bite;
}

/// The enemy's card as the encyclopedia shows it. The race boss's teeth reach the car by
/// swallowing it whole.
Card cardOf(const char* name) {
    const auto index = EnemyNames::indexOf(name);
    const auto info = index ? MonstropediaView::GetEnemyInfo(*index) : std::nullopt;
    if (!info) return {name, 0, Grade::Small, Attack::Bite, Pace::Slow};
    const Attack attack =
        *index == EnemyNames::kRaceBoss ? Attack::Swallow : attackNamed(info->Attack);
    return {name, std::stof(info->HP), gradeNamed(info->Damage), attack, paceNamed(info->Speed)};
}

// All 25 enemies: those that race as cars, the race boss among them, and the two that fly.
const char* const kCars[] = {
    "BOS_05_Airship",
    "enemy_04_smarty",
    "enemy_02_oldMatt",
    "enemy_07_BuritoCar_ketchup",
    "miniBOS_03_archiver",
    "enemy_05_bombCar",
    "enemy_08_stinger",
    "enemy_10_Copter",
    "BOS_01_Driller",
    "enemy_01_gator",
    "enemy_07_BuritoCar_mustard",
    "enemy_09_bigFoot",
    "miniBOS_04_chewer",
    "miniBOS_02_compactor",
    "BOS_02_Saw",
    "enemy_06_spike",
    "enemy_07_BuritoCar_wasbi",
    "miniBOS_01_harvester",
    "enemy_05_mineCar",
    "BOS_04_theTwins",
    "enemy_03_schoolBus",
    "enemy_07_BuritoCar_chili",
    "miniBOS_05_tank",
    "BOS_03_Mammoth",
    "miniBOS_06_omNomNom",
};

/// Damage of one bite or shot against a player's car of 100 health.
Grade gradeOf(float damage) {
    return damage <= 8 ? Grade::Small : damage <= 15 ? Grade::Medium : Grade::Large;
}

/// Flight speed in units per second.
Pace flightPace(float speed) {
    return speed >= 5 ? Pace::Fast : speed > 3 ? Pace::Medium : Pace::Slow;
}

/// Wheel spin limit in degrees per second; the copter and the airship fly at their own speed.
Pace paceOf(const Car2DAIController& ai) {
    if (const auto* copter = ai.object().get<CopterLogic>()) return flightPace(copter->moveSpeed);
    if (const auto* airship = ai.object().get<ZeppelinLogic>())
        return flightPace(airship->moveSpeed);
    const float s = const_cast<Car2DAIController&>(ai).EngineModule().MaxSpeed;
    return s >= 1500 ? Pace::Fast : s >= 900 ? Pace::Medium : Pace::Slow;
}

struct RosterTest : EnemyFixture, ::testing::WithParamInterface<const char*> {
    RosterTest() {
        ground(-200, 400);
        Pool::instance().Init();
        Progress::shop().KilledCars.assign(26, 0);
        RaceManager::instance().Reset();
    }
    ~RosterTest() override { RaceLogic::gameIsInited = false; }
};

TEST_P(RosterTest, MovesAttacksAsItsCardSaysDiesAndPaysOnce) {
    const Card card = cardOf(GetParam());
    const std::string name = card.name;
    ASSERT_GT(card.hp, 0) << name << " has a card";
    const std::optional<int> index = EnemyNames::indexOf(name);
    ASSERT_TRUE(index) << name;

    Car2DAIController& ai = enemy(card.name, {0, 0.15f});
    Car2DController& car = target(9);
    const bool raceBoss = card.attack == Attack::Swallow;
    if (raceBoss) {
        // Named as the race names it, and driven against the race's own car.
        ai.object().setName("OnNomNom");
        RaceLogic::instance().race = zx::Ref<RaceManager>(&RaceManager::instance());
    }
    // The boss takes the race's car; the airship weighs its bombs by it and flies once the race
    // is under way.
    if (raceBoss || card.attack == Attack::Bombs)
        RaceLogic::instance().car = zx::Ref<Car2DController>(&car);
    if (card.attack == Attack::Bombs) {
        RaceLogic::gameIsInited = true;
        ai.object().setPosition({18, 0.15f});  // it waits ahead and flies back over the car
    }
    engine.frame();
    ai.Init(&car.object());
    RaceManager::instance().activeAIs.emplace_back(ai);
    if (auto* stinger = ai.object().get<StingerLogic>()) stinger->harpoonMissChance = 0;

    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().MaxValue, card.hp) << name << ": the card's health";
    EXPECT_EQ(paceOf(ai), card.speed) << name << ": the card's speed";

    // A sleeper lies still until the player's car wakes it.
    if (ai.Sleep) {
        const float x0 = ai.object().position().x;
        engine.run(1.0);
        EXPECT_NEAR(ai.object().position().x, x0, 0.2f) << name << " sleeps";
        ai.Sleep = false;
    }

    const float x0 = ai.object().position().x;
    EXPECT_TRUE(runUntil(3, [&] { return std::abs(ai.object().position().x - x0) > 0.5f; }))
        << name << " moves";

    Barrel& health = car.HealthModule().gauge();
    const float full = health.Value();
    switch (card.attack) {
        case Attack::Bite: {
            int bites = 0;
            ai.OnEat.add([&] { ++bites; });
            EXPECT_TRUE(runUntil(12, [&] { return bites > 0; })) << name << " bites";
            EXPECT_FLOAT_EQ(full - health.Value(), float(bites) * ai.EatDamage) << name;
            EXPECT_EQ(gradeOf(ai.EatDamage), card.damage) << name << ": the card's damage";
            break;
        }
        case Attack::Kamikaze: {
            EXPECT_TRUE(runUntil(12, [&] { return ai.dead(); })) << name << " blows up biting";
            EXPECT_FLOAT_EQ(full - health.Value(), ai.EatDamage) << name;
            EXPECT_EQ(gradeOf(ai.EatDamage), card.damage) << name;
            break;
        }
        case Attack::Gun: {
            std::vector<Car2DGun*> guns = ai.object().getAllInChildren<Car2DGun>(true);
            ASSERT_FALSE(guns.empty()) << name << " carries a gun";
            Car2DGun& gun = *guns.front();
            int shots = 0;
            for (double t = 0; t < 12 && shots == 0; t += 1.0 / 60) {
                const int before = gun.ammo;
                engine.frame();
                if (gun.ammo < before) ++shots;
            }
            EXPECT_GT(shots, 0) << name << " fires";
            const float before = health.Value();
            EXPECT_TRUE(runUntil(3, [&] { return health.Value() < before; }))
                << name << "'s shots hit";
            EXPECT_EQ(gradeOf(gun.BulletDamage), card.damage) << name;
            break;
        }
        case Attack::Swallow: {
            auto& boss = *ai.object().get<omNomNomLogic>();
            EXPECT_TRUE(
                runUntil(12, [&] { return boss.stanMouth == omNomNomLogic::StanMouth::Eat; }))
                << name << " swallows the car";
            EXPECT_TRUE(
                runUntil(6, [&] { return boss.stanMouth == omNomNomLogic::StanMouth::Stop; }))
                << name << " lets it go";
            EXPECT_EQ(gradeOf(full - health.Value()), card.damage) << name << "'s chewing";
            break;
        }
        case Attack::Bombs: {
            EXPECT_TRUE(runUntil(12, [&] { return health.Value() < full; }))
                << name << "'s bombs hit";
            const float bomb = ai.object().getInChildren<ZeppelinBombThrower>(true)->bombDamage;
            EXPECT_EQ(gradeOf(bomb / full * 100), card.damage) << name << ": the card's damage";
            break;
        }
        case Attack::Harpoon: {
            auto& stinger = *ai.object().get<StingerLogic>();
            EXPECT_TRUE(runUntil(12, [&] { return stinger.isHarpoonSet; })) << name << " hooks";
            EXPECT_FALSE(car.EngineModule().moduleEnabled()) << "the hooked car cannot drive";
            EXPECT_TRUE(runUntil(4, [&] { return !stinger.isHarpoonSet; }));
            EXPECT_TRUE(car.EngineModule().moduleEnabled()) << "reeled in, it drives again";
            EXPECT_EQ(gradeOf(ai.EatDamage), card.damage) << name;
            break;
        }
    }

    RaceManager& race = RaceManager::instance();
    if (!ai.dead()) {
        int deaths = 0;
        ai.OnDie.add([&] { ++deaths; });
        ai.TakeDamage(ai.HealthModule().gauge().MaxValue);
        EXPECT_EQ(deaths, 1) << name;
        ai.TakeDamage(10);
    }
    EXPECT_TRUE(ai.dead()) << name;
    EXPECT_FALSE(ai.object().activeSelf()) << name;
    EXPECT_EQ(race.rubinsAI, ai.reward) << name << " pays once";
    // The race boss dies without a reward, and only a won duel counts it.
    EXPECT_EQ(ai.reward > 0, !raceBoss) << name;
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(*index), raceBoss ? 0 : 1)
        << name << " counts once";
    ai.object().setActive(true);
    EXPECT_FALSE(ai.object().activeSelf()) << name << " stays dead";
    EXPECT_EQ(race.rubinsAI, ai.reward);
}

INSTANTIATE_TEST_SUITE_P(Cards, RosterTest, ::testing::ValuesIn(kCars),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace

namespace {

// Every one of the 25 enemies, dropped onto a flat track: the ground ones come to stand on their
// wheels, with no part in the ground, no wheel hanging in the air and none torn from the body;
// the flying ones stay up.
struct TrackTest : EnemyFixture, ::testing::WithParamInterface<std::string_view> {
    TrackTest() {
        ground(-200, 400);
        Pool::instance().Init();
    }
    static float bottom(const zx::Collider& c) { return c.bounds() ? c.bounds()->first.y : 0.0f; }
    static float lowest(const zx::Object& o) {
        float y = 1e9f;
        for (zx::Collider* c : o.getAllInChildren<zx::Collider>())
            if (!c->isTrigger()) y = std::min(y, bottom(*c));
        return y;
    }
};

TEST_P(TrackTest, StandsOnItsWheelsOrFlies) {
    const std::string name(GetParam());
    const bool flies = name == "BOS_05_Airship" || name == "enemy_10_Copter";
    Car2DAIController& ai = enemy(name, {0, 4.0f});
    Car2DController& car = target(60);
    engine.frame();
    // Dropped from just above the track, whatever its height below its origin.
    if (!flies) ai.object().setPosition({0, 4.3f - lowest(ai.object())});
    ai.Init(&car.object());
    // Stands where it landed: braked, and with no turbo to shove it along on locked wheels.
    ai.EngineModule().Break(true);
    ai.TurboModule().setModuleEnabled(false);
    std::vector<std::pair<zx::Object*, float>> wheels;
    for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies())
        wheels.emplace_back(&w->object(),
                            glm::length(w->object().position() - ai.object().position()));
    engine.run(2.0);

    if (flies) {
        EXPECT_GT(lowest(ai.object()), 0.5f) << name << " stays in the air";
        return;
    }
    EXPECT_GT(lowest(ai.object()), -0.06f) << name << " sinks into the ground";
    ASSERT_FALSE(wheels.empty()) << name << " has wheels";
    int onGround = 0;
    for (auto [wheel, reach] : wheels) {
        const float gap = bottom(*wheel->get<zx::Collider>());
        if (gap < 0.25f) ++onGround;
        const float now = glm::length(wheel->position() - ai.object().position());
        EXPECT_NEAR(now, reach, 0.6f) << name << ": " << wheel->name() << " stays on its hub";
    }
    EXPECT_GE(onGround, 2) << name << " floats over the ground";
}

// An enemy let out beside the car is prepared as it comes on, with each wheel on a hub; let out
// again, it is prepared afresh and still hangs each wheel on one hub.
TEST_P(TrackTest, LetOutBesideTheCarItHangsEachWheelOnOneHub) {
    const std::string name(GetParam());
    if (name == "BOS_05_Airship" || name == "enemy_10_Copter") return;
    Car2DController& car = target(60);
    EnemyRaceLink::current().playerCar = [&car] { return &car.object(); };
    Car2DAIController& ai = enemy(name, {0, 4.0f});
    auto hubs = [&ai] { return ai.object().getAllInChildren<zx::HingeJoint>().size(); };
    const size_t wheels = ai.WheelsRigitbodies().size();
    ASSERT_GT(wheels, 0u) << name;
    EXPECT_EQ(hubs(), wheels) << name << " comes on with its wheels on hubs";
    ai.Init(&car.object());
    engine.frame();
    EXPECT_EQ(hubs(), wheels) << name << " let out again";
}

// A ground enemy's weight stands between its wheels and above their axles, so that a push can tip
// it; a turn mirrors its outline and its weight with its drawing, so that it meets the car with
// its own front. Looked at in the air, as made, before anything has moved it.
TEST_P(TrackTest, ATurnMirrorsItsOutlineAndWeightBetweenItsWheels) {
    const std::string name(GetParam());
    if (name == "BOS_05_Airship" || name == "enemy_10_Copter") return;
    Car2DAIController& ai = enemy(name, {0, 20.0f});
    engine.frame();
    zx::Object& root = ai.object();
    const zx::Body& body = *root.get<zx::Body>();
    // The root's own outline across the enemy's frame: its rear and front ends.
    auto outline = [&root] {
        std::pair<float, float> span{1e9f, -1e9f};
        for (zx::Collider* c : root.getAll<zx::Collider>())
            if (auto box = c->bounds(); box && !c->isTrigger())
                for (float x : {box->first.x, box->second.x}) {
                    const float local = root.toLocal({x, root.position().y}).x;
                    span = {std::min(span.first, local), std::max(span.second, local)};
                }
        return span;
    };
    auto weightStandsOnItsWheels = [&](const char* when) {
        const zx::Vec2 weight = body.localCenterOfMass();
        float rear = 1e9f, front = -1e9f, axle = -1e9f;
        for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies()) {
            const zx::Vec2 hub = root.toLocal(w->object().position());
            rear = std::min(rear, hub.x);
            front = std::max(front, hub.x);
            axle = std::max(axle, hub.y);
        }
        EXPECT_GT(weight.x, rear) << name << " " << when << ": its weight is behind its wheels";
        EXPECT_LT(weight.x, front) << name << " " << when << ": its weight is before its wheels";
        EXPECT_GT(weight.y, axle) << name << " " << when << ": its weight is below its axles";
    };
    weightStandsOnItsWheels("as made");
    const auto [rear, front] = outline();
    const float weight = body.localCenterOfMass().x;

    Car2DConstructor& look = *ai.constructor;
    look.Turn(!look.isAhead);
    const auto [turnedRear, turnedFront] = outline();
    EXPECT_NEAR(turnedRear, -front, 0.05f) << name << "'s outline turns with its drawing";
    EXPECT_NEAR(turnedFront, -rear, 0.05f) << name;
    engine.frame();  // the weight is worked out again at the next step
    EXPECT_NEAR(body.localCenterOfMass().x, -weight, 0.05f) << name << "'s weight turns with it";
    weightStandsOnItsWheels("turned");
}

// A ground enemy's engine turns its wheels and drives it, with its turbo cut off: wheels that
// rub on the enemy's own body stand still, and the turbo alone would shove the car along.
TEST_P(TrackTest, ItsEngineAloneDrivesItsWheels) {
    const std::string name(GetParam());
    Car2DAIController& ai = enemy(name, {0, 4.0f});
    // The biters drive straight at the car; the others fly, keep their range or follow a plan.
    if (!ai.object().get<EatLogic>()) GTEST_SKIP() << name << " does not drive straight on";
    Car2DController& car = target(150);
    engine.frame();
    ai.object().setPosition({0, 4.3f - lowest(ai.object())});
    ai.Init(&car.object());
    ai.Sleep = false;
    ai.TurboModule().Power = 0;
    engine.run(3.0);
    const float spin = std::abs(ai.EngineModule().Wheels.front()->angularVelocity());
    EXPECT_GT(spin, 0.5f * ai.EngineModule().MaxSpeed) << name << "'s wheels turn";
    EXPECT_GT(ai.object().position().x, 10) << name << " drives on its engine";
}

INSTANTIATE_TEST_SUITE_P(AllEnemies, TrackTest, ::testing::ValuesIn(EnemyNames::kNames),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
