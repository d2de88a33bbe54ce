#include "enemies/car2d_ai_controller.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "car/modules/suspension_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "enemies/ai_health_bar.h"
#include "enemies/car_jaw_logic.h"
#include "enemies/enemy_names.h"
#include "enemies/enemy_race_link.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/missions/mission_config_new.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

constexpr std::array<const char*, 8> kRoars = {
    "actor_roar_01_sn", "actor_roar_02_sn", "actor_roar_03_sn", "actor_roar_04_sn",
    "actor_roar_05_sn", "actor_roar_06_sn", "actor_roar_07_sn", "actor_roar_08_sn"};

/// The looping sound of the enemies that hum, buzz or fizz all the time.
std::string loopingSoundOf(const std::string& name) {
    if (name == "enemy_10_Copter") return "enemies_helicopter";
    if (name == "BOS_05_Airship") return "enemies_airship_2";
    if (name == "enemy_05_bombCar" || name == "enemy_05_mineCar") return "enemies_bomber_wick";
    return {};
}

/// How deep, in radii, a wheel may sit in the ground and still count as standing on it.
constexpr float kRestingSink = 0.25f;

bool contains(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

void Car2DAIController::fields(zx::Fields& f) {
    f("AiType", AiType)("reward", reward)("Freeze", Freeze)("Morph", Morph)("jaws", jaws)(
        "for_tutorial", for_tutorial)("body", body)("Sleep", Sleep)("IsSleeping", IsSleeping)(
        "TheTimeBetweenAGrowl", TheTimeBetweenAGrowl)("SoundAIVoise", SoundAIVoise)(
        "SoundOfAi", SoundOfAi)("EatDamage", EatDamage)("eat_delay", eat_delay)(
        "Explosive", Explosive)("StopAndDie", StopAndDie)("totalMass", totalMass)(
        "isAhead", isAhead)("returntime", returntime)("offsetToRotate", offsetToRotate)(
        "AngleToRotate", AngleToRotate)("CanEat", CanEat)("ExplosionForce", ExplosionForce)(
        "id", id)("yOffset", yOffset)("constructor", constructor);
}

void Car2DAIController::awake() {
    if (!constructor) constructor = object().get<Car2DConstructor>();
    if (!constructor) constructor = object().add<Car2DConstructor>();
}

void Car2DAIController::onStart() {
    if (contains(object().name(), "enemy_07")) {
        if (auto& count = EnemyRaceLink::current().buritoCount)
            count(+1);
        else if (RaceLogic::HasInstance())
            ++RaceLogic::instance().CountBuritoCar;
    }
    if (!jaws) jaws = object().getInChildren<CarJawLogic>(true);
}

void Car2DAIController::onEnable() {
    TonelCountEnter = 0;
    if (damageStances.empty()) findDamageStances();
    if (zx::Object* bar = HealthLabel()) bar->setActive(true);
}

void Car2DAIController::onDisable() {
    if (healthBar_) healthBar_->setActive(false);
    // Routines end with the object; a turn cut short leaves the enemy idle.
    isRotating = false;
}

void Car2DAIController::onDestroy() {
    ClearEventListeners();
    if (healthBar_) healthBar_->destroy();
}

void Car2DAIController::update() {
    if (engine().time().timeScale() == 0 || !healthBar_) return;
    healthBar_->setPosition(object().position() + yOffset);
    healthBar_->setRotation(0.0f);
    if (Freeze) healthBar_->setActive(false);
}

void Car2DAIController::handlers(zx::Handlers& h) {
    h("TakeDamage", zx::Handlers::Fn([this](const std::any& arg) {
          if (const float* amount = std::any_cast<float>(&arg)) TakeDamage(*amount);
      }));
}

void Car2DAIController::onCollisionEnter(const zx::Contact& c) {
    if (Sleep && c.other && EatSensor::isPlayerCar(*c.other)) Sleep = false;
}

// ---- modules ----

template <class T>
T& Car2DAIController::module(zx::Ref<T>& cache) {
    if (!cache) cache = object().add<T>();
    return *cache;
}

Car2DEngineModuleBase& Car2DAIController::EngineModule() {
    return module(engine_);
}
Car2DHealthModuleBase& Car2DAIController::HealthModule() {
    return module(health_);
}
Car2DSuspensionModuleBase& Car2DAIController::SuspensionModule() {
    return module(suspension_);
}
Car2DTurboModule& Car2DAIController::TurboModule() {
    return module(turbo_);
}

zx::Body* Car2DAIController::rigidBody() {
    if (!body_) body_ = object().get<zx::Body>();
    return body_.get();
}

std::vector<zx::Ref<zx::Body>> Car2DAIController::WheelsRigitbodies() const {
    std::vector<zx::Ref<zx::Body>> out;
    for (zx::CircleCollider* c : object().getAllInChildren<zx::CircleCollider>()) {
        if (c->isTrigger() || !c->object().activeInHierarchy()) continue;
        if (zx::Body* b = c->object().get<zx::Body>()) out.emplace_back(*b);
    }
    return out;
}

void Car2DAIController::setEnabled(bool on) {
    setKinematic(!on);
    enabled_ = on;
    TurboModule().setModuleEnabled(on);
    HealthModule().setModuleEnabled(on);
    EngineModule().setModuleEnabled(on);
    SuspensionModule().setModuleEnabled(on);
}

void Car2DAIController::setKinematic(bool on) {
    kinematic_ = on;
    for (zx::Body* b : object().getAllInChildren<zx::Body>())
        b->setType(on ? zx::BodyType::Static : zx::BodyType::Dynamic);
}

// ---- preparing ----

void Car2DAIController::Init(zx::Object* player) {
    setEnabled(false);
    target = player ? zx::Ref<zx::Object>(*player) : zx::Ref<zx::Object>();
    dead_ = false;
    isAhead = !constructor->isAhead;
    yOffset = {0.0f, 0.0f};
    GetModulesValues();
    HealthModule().Init([this](float rate) { CheckBodyDetail(rate); }, [this] { HealthChanged(); });
    if (AiType != Car2DAiType::CarAIType::Fly && AiType != Car2DAiType::CarAIType::Zeppelin) {
        const std::vector<zx::Ref<zx::Body>> wheels = WheelsRigitbodies();
        zx::Ref<zx::Body> root;
        if (zx::Body* b = rigidBody()) root = zx::Ref<zx::Body>(*b);
        SuspensionModule().InitAI(root, wheels, 1);
        EngineModule().InitAI(wheels, 1);
        std::vector<zx::Ref<zx::Body>> all;
        for (zx::Body* b : object().getAllInChildren<zx::Body>()) all.emplace_back(*b);
        TurboModule().InitAI(
            all, [this] { TurboChanged(); }, 1);
    }
    applyDirections();
    EngineModule().Break(false);
    if (AiType == Car2DAiType::CarAIType::Eat) {
        // One bite handler however often the enemy is released; a mouth switched off in between
        // has dropped it, and gets it again.
        if (EatSensor* mouth = object().getInChildren<EatSensor>(true)) {
            mouth->Eating.remove(this, &Car2DAIController::Eating);
            mouth->Eating.add(this, &Car2DAIController::Eating);
        }
    }
    can_eat = true;
    // The hubs made above start dynamic: an enemy waiting for its target holds them too.
    setEnabled(player != nullptr);
    roar_.stop();
    roar_ = start(roar());
    if (!SoundOfAi.empty()) Audio::Stop(SoundId{SoundOfAi});
    SoundOfAi = loopingSoundOf(object().name());
    if (!SoundOfAi.empty()) Audio::PlayAsync(SoundOfAi, 100, true);
}

void Car2DAIController::applyDirections() {
    SuspensionModule().Dir = isAhead ? 1 : -1;
    EngineModule().Dir = isAhead ? -1 : 1;
    TurboModule().Dir = isAhead ? -1 : 1;
}

void Car2DAIController::GetModulesValues() {
    const std::string& name = constructor->carName.empty() ? object().name() : constructor->carName;
    if (const CarsValues::StartData* data = CarsValues::StartData::GetCurrentAISettings(name)) {
        RefreshData(*data);
        return;
    }
    // Without its record the enemy keeps its template's numbers, so that it still drives.
    zx::log::warn("Car2DAIController: no settings for \"{}\"; the enemy keeps its own", name);
}

void Car2DAIController::RefreshData(const CarsValues::StartData& data) {
    const CarsValues::Suspansion& s = data._suspansion;
    // The masses count once however often the enemy is released.
    const float mass = s.BodyMass + s.WheelMass + s.SpringMass;
    totalMass += mass - appliedMass_;
    appliedMass_ = mass;

    HealthModule().UpdateModuleValue(data._health.BaseValue);

    Car2DTurboModule& turbo = TurboModule();
    turbo.Angle = data._turbo.Angle;
    Barrel& g = turbo.gauge();
    g.MaxValue = data._turbo.MaxValue * 100.0f;
    g.setValue(data._turbo.Value * 100.0f);
    g.UsageValue = data._turbo.UsageValue * 100.0f;
    turbo.Power = data._turbo.Power;
    g.Restore = data._turbo.RestoreTime > 0;
    if (g.Restore) g.RestoreTime = data._turbo.RestoreTime;

    Car2DSuspensionModuleBase& m = SuspensionModule();
    m.BodyMass = s.BodyMass, m.WheelMass = s.WheelMass, m.SpringMass = s.SpringMass;
    m.Distance = s.Distance, m.DistanceSecond = s.DistanceSecond;
    m.HubGravityScale = s.HubGravityScale, m.Frequency = s.Frequency;
    m.WheelsFriction = s.WheelsFriction, m.Damping = s.Damping;
    m.RotationAcceleration = s.RotationAcceleration;
    m.RotationAccelerationAir = s.RotationAccelerationAir;
    m.UpdateSettings();

    EngineModule().MaxSpeed = data._engine.MaxSpeed;
    EngineModule().Torque = data._engine.Torque;

    Explosive = data._ai.Explosive;
    eat_delay = data._ai.eat_delay;
    EatDamage = data._ai.EatDamage;
    reward = data._ai.Reward;
}

zx::Routine Car2DAIController::roar() {
    const int number = engine().random().range(1, 9);
    sound = true;
    while (sound) {
        SoundAIVoise = kRoars[size_t(number - 1)];
        if (!Sleep) Audio::PlayAsync(SoundAIVoise, 100, false);
        co_await zx::seconds(TheTimeBetweenAGrowl);
    }
}

zx::Routine Car2DAIController::SoundOff() {
    sound = false;
    Audio::Stop(SoundId{});
    co_await zx::nextFrame();
}

void Car2DAIController::ClearEventListeners() {
    OnHeathChanged.clear();
    OnTurboChanged.clear();
}

// ---- damage and death ----

void Car2DAIController::TakeDamage(float amount) {
    HealthModule().ChangeHealth(-amount);
    SetDamageState();
}

void Car2DAIController::SetDamage(float percent) {
    HealthModule().IncreaseHealth(-percent);
}

void Car2DAIController::HealthChanged() {
    // A lethal hit reports twice (the change, then the rounding to zero): the enemy dies once.
    if (dead_) return;
    const Barrel& g = HealthModule().gauge();
    const float fraction = g.MaxValue > 0 ? g.Value() / g.MaxValue : 0.0f;
    if (OnHeathChanged.count() > 0) OnHeathChanged(fraction);
    ChangeLabelValue();
    SetDamageState();
    if (fraction <= 0 && enabled_) {
        Death(for_tutorial);
        if (OnDie.count() > 0) OnDie();
    }
}

void Car2DAIController::TurboChanged() {
    const Barrel& g = TurboModule().gauge();
    if (OnTurboChanged.count() > 0) OnTurboChanged(g.MaxValue > 0 ? g.Value() / g.MaxValue : 0);
}

void Car2DAIController::Death(bool withReward) {
    if (dead_) return;
    dead_ = true;
    EnemyRaceLink& link = EnemyRaceLink::current();
    const std::string& name = object().name();
    const zx::Vec2 at = object().position();

    if (!SoundOfAi.empty()) Audio::Stop(SoundId{SoundOfAi});
    if (!SoundAIVoise.empty()) Audio::Stop(SoundId{SoundAIVoise});
    Audio::PlayAsync("crash_car_01_sn");

    if (link.buritoCount) {
        const int left = contains(name, "enemy_07") ? link.buritoCount(-1) : link.buritoCount(0);
        if (left == 0 && link.eatBar) link.eatBar(0.0f, false);
    }

    if (link.aiKilled) {
        link.aiKilled(*this, withReward);
    } else if (RaceManager::exists()) {
        RaceManager& race = RaceManager::instance();
        std::erase_if(race.activeAIs, [this](const zx::Ref<Car2DAIController>& a) {
            return !a || a.get() == this;
        });
        if (withReward) race.rubinsAI += reward;
    }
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

    if (std::optional<int> index = EnemyNames::indexOf(name, EnemyNames::kRaceBoss))
        Progress::shop().SetMonstroCarInfo(*index, 1);

    if ((constructor->location == 3 || constructor->location == 4) && constructor->carType == 2)
        Pool::Animate(Pool::Explosion::exp25, at);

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
    constructor->hasDied = true;
    setEnabled(false);
    object().setActive(false);
    if (link.restorePlayerTurbo) link.restorePlayerTurbo();
}

// ---- health bar and damage looks ----

zx::Object* Car2DAIController::HealthLabel() {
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

zx::Object* Car2DAIController::HealthLine() {
    if (healthLine_) return healthLine_.get();
    zx::Object* bar = HealthLabel();
    if (!bar || bar->childCount() == 0) return nullptr;
    healthLine_ = zx::Ref<zx::Object>(bar->child(0));
    return healthLine_.get();
}

void Car2DAIController::ChangeLabelValue() {
    zx::Object* line = HealthLine();
    if (!line || !enabled_) return;
    const Barrel& g = HealthModule().gauge();
    line->setLocalScale({g.MaxValue > 0 ? g.Value() / g.MaxValue : 0.0f, 1.0f});
}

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
    const int shown = p >= 60 ? 0 : p >= 30 ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        if (damageStances[size_t(i)]) damageStances[size_t(i)]->setActive(i == shown);
}

int Car2DAIController::GetDegreeDamage(float percent) {
    return percent < 30 ? 2 : percent < 60 ? 1 : 0;
}

// ---- turning ----

void Car2DAIController::LookAtTarget(std::function<void()> callback) {
    if (Sleep) return;
    timeleft -= engine().time().fixedDeltaTime();
    if (isRotating || !target || timeleft > 0) return;
    const float dx = target->position().x - object().position().x;
    if (isAhead == (dx < 0) || std::abs(dx) < offsetToRotate) return;
    isRotating = true;
    rotation_ = start(WaitForRotation(std::move(callback)));
}

zx::Routine Car2DAIController::WaitForRotation(std::function<void()> callback) {
    const float a = AngleToRotate;
    auto level = [a](float z) {
        z = std::fmod(z, 360.0f);
        if (z < 0) z += 360.0f;
        return z <= a || (z >= 180.0f - a && z <= 180.0f) || z >= 360.0f - a;
    };
    while (!level(object().rotation())) co_await zx::nextFrame();
    if (!target) {
        isRotating = false;
        co_return;
    }
    isAhead = target->position().x - object().position().x < 0;
    constructor->Turn(!isAhead);
    applyDirections();
    if (callback) callback();
    SaveWheels();
    timeleft = returntime;
    isRotating = false;
}

void Car2DAIController::SaveWheels() {
    start(saveWheels());
}

zx::Routine Car2DAIController::saveWheels() {
    for (int pass = 0; pass < 5; ++pass) {
        if (pass > 0) co_await zx::nextFrame();
        zx::PhysicsWorld& world = zx::PhysicsWorld::current();
        const zx::LayerMask ground = world.mask({kGroundLayer});
        for (const zx::Ref<zx::Body>& wheel : WheelsRigitbodies()) {
            const auto* tyre = wheel->object().get<zx::CircleCollider>();
            if (!tyre) continue;
            const float r = tyre->radius() * std::abs(wheel->object().lossyScale().y);
            // The ray reaches from the wheel's bottom to 3.96 radii above it, but a wheel standing
            // on the ground sinks into it by the solver's slop: the ray starts a little higher,
            // so that only a wheel the turn pushed into the ground is lifted.
            const float reach = 1.98f * 2.0f * r, sink = kRestingSink * r;
            const zx::Vec2 from = wheel->object().position() - zx::Vec2(0.0f, r - sink);
            if (world.raycast(from, {0.0f, 1.0f}, reach - sink, ground))
                wheel->object().setPosition(wheel->object().position() + zx::Vec2(0.0f, 2 * r));
        }
    }
}

// ---- biting ----

void Car2DAIController::Eating(zx::Object& other) {
    if (!EatSensor::isPlayerCar(other) || !can_eat || !CanEat) return;
    OnEat();
    EnemyRaceLink& link = EnemyRaceLink::current();
    if (link.eatMainCar) {
        link.eatMainCar(EatDamage);
    } else if (RaceLogic::HasInstance() && RaceLogic::instance().car) {
        RaceLogic::instance().EatMainCar(EatDamage);
    } else if (auto* car = other.getInParent<Car2DController>()) {
        car->HealthModule().ChangeHealth(-EatDamage);
    }
    if (Explosive != 1) {
        can_eat = false;
        eatTime = eat_delay;
        Audio::PlayAsync(kBiteSound);
        return;
    }
    Pool::Animate(Pool::Explosion::exp28, object().position());
    if (zx::Body* pushed = other.getInParent<zx::Body>()) {
        pushed->setVelocity({0.0f, 0.0f});
        zx::Vec2 away = pushed->position() - object().position();
        const float len = glm::length(away);
        away = len > 0 ? away / len : zx::Vec2(0.0f, 1.0f);
        pushed->addForce(away * pushed->mass() * ExplosionForce);
    }
    Death(true);
}

void Car2DAIController::EatDelay() {
    if (can_eat) return;
    if (eatTime > 0)
        eatTime -= engine().time().fixedDeltaTime();
    else
        can_eat = true;
}

ZX_COMPONENT(Car2DAIController);

}  // namespace game
