// An enemy car: its life in the race, its modules, and its set-up from the level's start data.
#include "enemies/car2d_ai_controller.h"

#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "car/modules/suspension_module.h"
#include "core/audio/audio.h"
#include "enemies/car_jaw_logic.h"
#include "enemies/enemy_race_link.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The count must match the range drawn in roar(), which indexes this table.
constexpr std::array<const char*, 8> kRoars = {
    "actor_roar_01_sn", "actor_roar_02_sn", "actor_roar_03_sn", "actor_roar_04_sn",
    "actor_roar_05_sn", "actor_roar_06_sn", "actor_roar_07_sn", "actor_roar_08_sn"};

/// The looping sound of the enemies that hum, buzz or fizz all the time.
std::string loopingSoundOf(const std::string& name) {
    // The names are compared whole, so a name with anything added gets no looping sound.
    if (name == "enemy_10_Copter") return "enemies_helicopter";
    if (name == "BOS_05_Airship") return "enemies_airship_2";
    if (name == "enemy_05_bombCar" || name == "enemy_05_mineCar") return "enemies_bomber_wick";
    return {};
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

// Takes the constructor from the object or adds one, so that Init() can use it without a check.
void Car2DAIController::awake() {
    if (!constructor) constructor = object().get<Car2DConstructor>();
    if (!constructor) constructor = object().add<Car2DConstructor>();
}

void Car2DAIController::onStart() {
    if (isBuritoCar()) {
        // A counter supplied through the race link takes precedence; the race's own count is used
        // only without it.
        if (auto& count = EnemyRaceLink::current().buritoCount)
            count(+1);
        else if (RaceLogic::HasInstance())
            ++RaceLogic::instance().CountBuritoCar;
    }
    if (!jaws) jaws = object().getInChildren<CarJawLogic>(true);
}

void Car2DAIController::onEnable() {
    TonelCountEnter = 0;
    // The search is repeated only while nothing has been found.
    if (damageStances.empty()) findDamageStances();
    if (zx::Object* bar = HealthLabel()) bar->setActive(true);
}

void Car2DAIController::onDisable() {
    if (healthBar_) healthBar_->setActive(false);
    // Routines end with the object; a turn cut short leaves the enemy idle.
    isRotating = false;
}

// The health bar is destroyed explicitly, along with the listeners' subscriptions.
void Car2DAIController::onDestroy() {
    ClearEventListeners();
    if (healthBar_) healthBar_->destroy();
}

// Keeps the bar at the enemy's position plus yOffset and upright, however the car tilts. Nothing
// moves while time is stopped.
void Car2DAIController::update() {
    if (engine().time().timeScale() == 0 || !healthBar_) return;
    healthBar_->setPosition(object().position() + yOffset);
    healthBar_->setRotation(0.0f);
    if (Freeze) healthBar_->setActive(false);
}

void Car2DAIController::handlers(zx::Handlers& h) {
    h("TakeDamage", zx::Handlers::Fn([this](const std::any& arg) {
          // The argument must be exactly a float; any other type, an int or a double included, is
          // ignored.
          if (const float* amount = std::any_cast<float>(&arg)) TakeDamage(*amount);
      }));
}

// Looks for the text anywhere in the name, so copies with a longer name count too.
bool Car2DAIController::isBuritoCar() const {
    return object().name().find("enemy_07") != std::string::npos;
}

// A sleeping enemy wakes when the player's car touches it; contacts with anything else leave it
// asleep.
void Car2DAIController::onCollisionEnter(const zx::Contact& c) {
    if (Sleep && c.other && EatSensor::isPlayerCar(*c.other)) Sleep = false;
}

// ---- modules ----

template <class T>
T& Car2DAIController::module(zx::Ref<T>& cache) {
    // The module is added to the object on first request and cached. Merely asking for one
    // therefore creates it, so the returned reference can be used without a null check.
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

// May return null. A miss isn't remembered, so a body added later is found by the next call.
zx::Body* Car2DAIController::rigidBody() {
    if (!body_) body_ = object().get<zx::Body>();
    return body_.get();
}

// Treats as wheels the active circle colliders that have a body on their own object. Triggers are
// left out because they only sense and carry nothing.
std::vector<zx::Ref<zx::Body>> Car2DAIController::WheelsRigitbodies() const {
    std::vector<zx::Ref<zx::Body>> out;
    for (zx::CircleCollider* c : object().getAllInChildren<zx::CircleCollider>()) {
        if (c->isTrigger() || !c->object().activeInHierarchy()) continue;
        if (zx::Body* b = c->object().get<zx::Body>()) out.emplace_back(*b);
    }
    return out;
}

// Freezes or frees the whole enemy: off makes its bodies static and stops all four modules.
// Modules that don't exist yet are created by this call.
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
    // Reaches only the bodies that exist at this moment; those added later need another call,
    // which is why Init() ends its set-up with setEnabled().
    for (zx::Body* b : object().getAllInChildren<zx::Body>())
        b->setType(on ? zx::BodyType::Static : zx::BodyType::Dynamic);
}

// ---- preparing ----

void Car2DAIController::Init(zx::Object* player) {
    // The enemy is held still while its modules are being set up.
    setEnabled(false);
    // A null player clears the target and, through the setEnabled() call further down, leaves the
    // enemy frozen.
    target = player ? zx::Ref<zx::Object>(*player) : zx::Ref<zx::Object>();
    dead_ = false;
    // The flag is the opposite of the constructor's, and applyDirections() below depends on it.
    isAhead = !constructor->isAhead;
    yOffset = {0.0f, 0.0f};
    // Loads the numbers before the modules' own Init calls, so they start from the level's
    // settings.
    GetModulesValues();
    HealthModule().Init([this](float rate) { CheckBodyDetail(rate); }, [this] { HealthChanged(); });
    // The two flying types get no wheels, and their suspension, engine and turbo aren't
    // initialized here.
    if (AiType != Car2DAiType::CarAIType::Fly && AiType != Car2DAiType::CarAIType::Zeppelin) {
        const std::vector<zx::Ref<zx::Body>> wheels = WheelsRigitbodies();
        zx::Ref<zx::Body> root;
        if (zx::Body* b = rigidBody()) root = zx::Ref<zx::Body>(*b);
        SuspensionModule().InitAI(root, wheels, 1);
        EngineModule().InitAI(wheels, 1);
        // Collected after the suspension is set up, so that the hubs made there are in the list
        // too.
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
    // Init() can run again for the same enemy; without this stop, two roar loops would run side by
    // side.
    roar_.stop();
    roar_ = start(roar());
    // The old loop has to be stopped before its name is overwritten, as the name is the only
    // handle to it.
    if (!SoundOfAi.empty()) Audio::Stop(SoundId{SoundOfAi});
    SoundOfAi = loopingSoundOf(object().name());
    if (!SoundOfAi.empty()) Audio::PlayAsync(SoundOfAi, 100, true);
}

// The suspension's sign is the reverse of the engine's and turbo's: with isAhead set it gets 1 and
// they get -1.
void Car2DAIController::applyDirections() {
    SuspensionModule().Dir = isAhead ? 1 : -1;
    EngineModule().Dir = isAhead ? -1 : 1;
    TurboModule().Dir = isAhead ? -1 : 1;
}

void Car2DAIController::GetModulesValues() {
    // The constructor's car name decides which settings are used; the object's name serves only
    // when that is empty.
    const std::string& name = constructor->carName.empty() ? object().name() : constructor->carName;
    if (const CarsValues::StartData* data = CarsValues::StartData::GetCurrentAISettings(name)) {
        RefreshData(*data);
        return;
    }
    // Without its record the enemy keeps its template's numbers, so that it still drives.
    zx::log::warn("Car2DAIController: no settings for \"{}\"; the enemy keeps its own", name);
}

// Copies one settings record into the modules and the enemy's own fields. It may be called
// repeatedly, because each value is overwritten or, like the mass, corrected by the difference.
void Car2DAIController::RefreshData(const CarsValues::StartData& data) {
    const CarsValues::Suspansion& s = data._suspansion;
    // The masses count once however often the enemy is released.
    const float mass = s.BodyMass + s.WheelMass + s.SpringMass;
    // Adds only the change since the last call: a mass of 30 adds 30 the first time and 0 the
    // second, and a later record of 40 adds 10.
    totalMass += mass - appliedMass_;
    appliedMass_ = mass;

    HealthModule().UpdateModuleValue(data._health.BaseValue);

    Car2DTurboModule& turbo = TurboModule();
    turbo.Angle = data._turbo.Angle;
    Barrel& g = turbo.gauge();
    // The record's turbo amounts are scaled by 100 for the gauge: 0.5 becomes 50.
    g.MaxValue = data._turbo.MaxValue * 100.0f;
    g.setValue(data._turbo.Value * 100.0f);
    g.UsageValue = data._turbo.UsageValue * 100.0f;
    turbo.Power = data._turbo.Power;
    // A restore time of zero or less means the turbo doesn't refill, and the gauge's old
    // RestoreTime is left alone.
    g.Restore = data._turbo.RestoreTime > 0;
    if (g.Restore) g.RestoreTime = data._turbo.RestoreTime;

    Car2DSuspensionModuleBase& m = SuspensionModule();
    m.BodyMass = s.BodyMass, m.WheelMass = s.WheelMass, m.SpringMass = s.SpringMass;
    m.Distance = s.Distance, m.DistanceSecond = s.DistanceSecond;
    m.HubGravityScale = s.HubGravityScale, m.Frequency = s.Frequency;
    m.WheelsFriction = s.WheelsFriction, m.Damping = s.Damping;
    m.RotationAcceleration = s.RotationAcceleration;
    m.RotationAccelerationAir = s.RotationAccelerationAir;
    // Comes after all the assignments so that the suspension works with the complete set.
    m.UpdateSettings();

    EngineModule().MaxSpeed = data._engine.MaxSpeed;
    EngineModule().Torque = data._engine.Torque;

    Explosive = data._ai.Explosive;
    eat_delay = data._ai.eat_delay;
    EatDamage = data._ai.EatDamage;
    reward = data._ai.Reward;
}

zx::Routine Car2DAIController::roar() {
    // Drawn once per routine, so an enemy keeps one voice until its next Init(). The upper bound
    // has to be exclusive: 1 to 8 gives the indices 0 to 7 of kRoars.
    const int number = engine().cosmeticRandom().range(1, 9);
    sound = true;
    while (sound) {
        SoundAIVoise = kRoars[size_t(number - 1)];
        // A sleeping enemy is silent, but the loop keeps running, so it can be heard at the next
        // interval after waking.
        if (!Sleep) Audio::PlayAsync(SoundAIVoise, 100, false);
        co_await zx::seconds(TheTimeBetweenAGrowl);
    }
}

zx::Routine Car2DAIController::SoundOff() {
    // roar() reads this flag only after its current wait, so its loop ends up to one interval
    // later.
    sound = false;
    Audio::Stop(SoundId{});
    co_await zx::nextFrame();
}

void Car2DAIController::ClearEventListeners() {
    OnHeathChanged.clear();
    OnTurboChanged.clear();
}

ZX_COMPONENT(Car2DAIController);

}  // namespace game
