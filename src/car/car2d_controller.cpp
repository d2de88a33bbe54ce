/*
 * Runs the player's car: Init() wires the modules, update() turns the inputs into module commands
 * each frame, and the modules answer through callbacks that pass gauge changes on as events.
 * Modules are looked up on first use and cached, so any method may ask for one. Health has the
 * longest path: a gauge change reaches HealthChanged(), which clamps it, tells listeners, picks
 * the damage look and, at zero, runs Death() and then OnDie. Bites, the debuff meter and the glow
 * choice use routines that wait across frames. Init() must run before the car is driven, and
 * update() does nothing until SetEnabled(true).
 */
#include "car/car2d_controller.h"

#include "car/car_race_link.h"
#include "car/eating/eat_sensor.h"
#include "car/gadgets/car2d_gadgets_module.h"
#include "car/look/car2d_animator_skiner.h"
#include "car/look/car_holder.h"
#include "car/look/hull_container.h"
#include "car/revive/car_respawner.h"
#include "car/weapons/bomb_logic.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/turrets/turel_script.h"
#include "objects/props/object_actor.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <cmath>
#include <optional>

ZX_COMPONENT_NAMED(game::Car2DController, "Car2DController", Car2DController);

namespace game {

namespace {

constexpr std::string_view kTurboSound = "gfx_turbo_01_sn";
// A factor on the player's sound volume, not a volume of its own.
constexpr float kTurboVolume = 1.5f;
/// The bomb's muzzle when the car has no "BombSpawner": behind and above the centre.
constexpr zx::Vec2 kDefaultBombSpawner{-0.4f, 0.4f};
// How far below a wheel the ground is looked for.
constexpr float kSpawnCast = 20.0f;
// How far above the ground found there the wheel's lowest point is put.
constexpr float kSpawnHeight = 5.0f;
/// What one bite takes off an enemy or a prop, and the game seconds before the next one.
constexpr float kBiteDamage = 50.0f;
constexpr double kBiteCooldown = 0.3;
constexpr std::string_view kBiteSound = "actor_bite_01";
// The jaw's idle snapping; kBiteClip takes its place while a bite cools down.
constexpr std::string_view kChompClip = "car_jaw_chomp";
constexpr std::string_view kBiteClip = "car_jaw_bite";

}  // namespace

void Car2DController::fields(zx::Fields& f) {
    f("carHolder", carHolder)("IsCoolCar", IsCoolCar)("ChassieType", ChassieType)(
        "totalMass", totalMass)("IsGrounded", IsGrounded)("can_eat", can_eat);
}

// A "Death" message kills the car whatever its health is, and does not raise OnDie: that is done
// by HealthChanged(), not by Death().
void Car2DController::handlers(zx::Handlers& h) {
    h("Death", [this] { Death(); });
}

// Finds the module on the car or adds it, so the accessors below can return a reference and never
// null. The result is kept in the given member; a reference that has gone empty is looked up
// again.
template <class T>
T& Car2DController::module(zx::Ref<T>& cache) {
    if (!cache) cache = object().getOrAdd<T>();
    return *cache;
}

Car2DEngineModuleBase& Car2DController::EngineModule() {
    return module(engine_);
}
Car2DSuspensionModuleBase& Car2DController::SuspensionModule() {
    return module(suspension_);
}
Car2DHealthModule& Car2DController::HealthModule() {
    return module(health_);
}
Car2DTurboModule& Car2DController::TurboModule() {
    return module(turbo_);
}
Car2DWeaponModuleBase& Car2DController::BombModule() {
    return module(bomb_);
}
Car2DGadgetsModule& Car2DController::GadgetModule() {
    return module(gadgets_);
}
Car2DAnimatorSkiner& Car2DController::AnimationSkiner() {
    return module(skiner_);
}

// Order matters: the modules are fetched and given their callbacks first, then SetCarUpgrades()
// and the steps after it work on wired modules. A callback can fire as soon as a gauge is set, so
// the animator is ready before the health module that calls its DamageHull().
void Car2DController::Init(const save::Shop::CarInfo& car) {
    dead_ = false;
    GetModulesReferences(car.id);
    AnimationSkiner().Init(*this);
    SuspensionModule().Init(object().get<zx::Body>(), WheelsRigitbodies());
    EngineModule().Init(WheelsRigitbodies());
    Car2DHealthModule& health = HealthModule();
    health.Init([this](float percent) { AnimationSkiner().DamageHull(percent); },
                [this] { HealthChanged(); });
    health.boosterCallback = [this] {
        // The boost is reported as a share of the full gauge: 25 on a gauge of 100 gives 0.25.
        // With no listener the division is skipped.
        if (OnBoostHealthChanged.count() > 0)
            OnBoostHealthChanged(HealthModule().HealthBoost() / HealthModule().gauge().MaxValue);
    };
    Car2DTurboModule& turbo = TurboModule();
    turbo.Init(BodyRegitBodyes(), [this] { TurboChanged(); });
    turbo.boosterCallback = [this] {
        if (OnBoostTurboChanged.count() > 0)
            OnBoostTurboChanged(TurboModule().TurboBoost() / TurboModule().gauge().MaxValue);
    };
    turbo.gauge().setValue(turbo.gauge().MaxValue);
    BombModule().Init(
        zx::Ref<zx::Object>(object()), [this] { WeaponChanged(); },
        [this](zx::Object& bomb) { BombShoot(bomb); });
    respawn = false;
    SetCarUpgrades();
    resolveBombType();
    // In the shop the car is only put together: it gets no mouth, no layer check and no placing
    // above the ground.
    if (Game::currentState() == Game::gameState::Shop) return;
    FindRam();
    if (CarRespawner* placement = findRespawner()) placement->CheckLayers();
    SetDamageState();
    SpawnCar();
}

void Car2DController::FindRam() {
    if (!Eat) {
        if (EatSensor* mouth = object().getInChildren<EatSensor>(true)) Eat = *mouth;
    }
    if (Eat) {
        // A sensor that stayed on keeps its listeners: the car listens once.
        Eat->Eating.remove(this, &Car2DController::Eating);
        Eat->Eating.add(this, &Car2DController::Eating);
    }
    // Init() and Respawn() both pass here, so a new or revived car can bite at once, even if its
    // last bite had not cooled down.
    can_eat = true;
}

// Called by the mouth for what it touches. Other tags are ignored without using up the cooldown;
// an accepted tag starts it even when neither an enemy nor a prop is found to hurt.
void Car2DController::Eating(zx::Object& bitten) {
    if (!can_eat || (bitten.tag() != "CarEnemy" && bitten.tag() != "Object")) return;
    // Only an enemy's own body is bitten: a wheel, or the race boss's wheel in its open mouth,
    // starts the cooldown and takes nothing.
    // An enemy car and a prop in the same bite both take it.
    if (auto* enemy = bitten.getInChildren<Car2DAIController>(true))
        enemy->HealthModule().ChangeHealth(-kBiteDamage);
    if (auto* prop = bitten.getInParent<ObjectActor>()) prop->OnHit(kBiteDamage);
    start(biteDelay());
    Audio::PlayAsync(kBiteSound);
}

// Null when there is no look, no current body, no "Jaw" child, a hidden jaw or one without clips,
// so callers must test the result.
zx::Animation* Car2DController::jaw() {
    HullContainer* hull = carHolder ? carHolder->CurrentHull() : nullptr;
    zx::Object* jaw = hull ? hull->object().findChild("Jaw") : nullptr;
    return jaw && jaw->activeInHierarchy() ? jaw->get<zx::Animation>() : nullptr;
}

// Holds the cooldown: can_eat is false from here until the wait ends, and Eating() refuses bites
// meanwhile.
zx::Routine Car2DController::biteDelay() {
    can_eat = false;
    if (zx::Animation* clips = jaw()) clips->play(kBiteClip);
    co_await zx::seconds(kBiteCooldown);
    can_eat = true;
    // Back to snapping now and then as it drives.
    if (zx::Animation* clips = jaw(); clips && !clips->isPlaying()) clips->play(kChompClip);
}

// Moves the car once so that its first wheel with ground below hangs kSpawnHeight above it. The
// flag is set only on a hit, so a later Init() tries again if no wheel found ground.
void Car2DController::SpawnCar() {
    if (spawn) return;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::LayerMask ground = world.mask({"Ground"});
    for (auto& wheel : WheelsRigitbodies()) {
        if (!wheel) continue;
        const auto* tyre = wheel->object().getInChildren<zx::CircleCollider>();
        // World scale counts, and its sign does not, as a mirrored wheel is no smaller: radius 0.5
        // at scale -2 gives 1. Without a circle the ray starts at the wheel's centre.
        const float radius = tyre ? tyre->radius() * std::abs(wheel->object().lossyScale().y) : 0;
        const zx::Vec2 bottom = wheel->object().position() - zx::Vec2(0.0f, radius);
        const auto hit = world.raycast(bottom, {0.0f, -1.0f}, kSpawnCast, ground);
        if (!hit) continue;
        spawn = true;
        // With ground at -1 and the wheel's bottom at 2, the rise is -1 + 5 - 2 = 2: the bottom
        // ends at 4, five above the ground. The whole car moves by this, so its parts keep their
        // places.
        const float rise = hit->point.y + kSpawnHeight - bottom.y;
        object().setPosition(object().position() + zx::Vec2(0.0f, rise));
        return;
    }
}

// Runs each time the car is shown, a revive included, so the glow is chosen again for the body
// then worn.
void Car2DController::onEnable() {
    end = true;
    WaterOnCounter = 0;
    start(glowType());
}

// One frame of control: drive, tilt, turbo, then the HUD's button states and the layer countdown.
// A disabled car skips all of it, the keys too.
void Car2DController::update() {
    if (!enabled_) return;
    const zx::Input& input = zx::engine().system<zx::Input>();
    // Key 0 switches between self-driving and the arrow keys; key 9 flips the driving direction
    // held in the shop data.
    if (input.keyPressed("0")) AutoMove = !AutoMove;
    if (input.keyPressed("9")) Progress::shop().forward = !Progress::shop().forward;

    if (AutoMove) {
        const bool forward = Progress::shop().forward;
        const float dir = forward ? 1.0f : -1.0f;
        Accelerate(dir);
        TurboModule().Dir = int(dir);
        const zx::Vec2 scale(dir, 1.0f);
        // Compared first, so the car is turned only when the direction really changes and not on
        // every frame.
        if (object().localScale() != scale) turnRound(scale);
        // A gun rack outside the car's own tree turns with it; one inside turns with the car.
        if (carHolder && !carHolder->Guns.empty() && carHolder->Guns[0])
            if (zx::Object* rack = carHolder->Guns[0]->parent(); rack && rack != &object() &&
                                                                 !rack->isChildOf(object()) &&
                                                                 rack->localScale() != scale)
                rack->setLocalScale(scale);
    } else {
        // Up wins when both keys are held. With neither held, Accelerate() is not called at all in
        // this frame.
        const float vertical = input.key("Up") ? 1.0f : input.key("Down") ? -1.0f : 0.0f;
        if (std::abs(vertical) > 0.5f) Accelerate(vertical >= 0 ? 1.0f : -1.0f);
    }

    // The sign is reversed on the way to the suspension: an input of +1 becomes Rotate(-1).
    // Anything within 0.5 of zero counts as released, and the zero is still sent so that the tilt
    // is told to end.
    if (std::abs(rotationUse) > 0.5f)
        Rotate(rotationUse > 0 ? -1.0f : 1.0f);
    else
        Rotate(0.0f);
    Turbo(turboUse);

    const Barrel& turboGauge = TurboModule().gauge();
    // Below 0.05 a gauge counts as empty for the buttons: 0.04 turns the bomb button off, while
    // turbo stays available if its gauge has Restore set. Either callback may be unset, and
    // calling an empty std::function would throw.
    if (turboAvailable) turboAvailable(turboGauge.Value() >= 0.05f || turboGauge.Restore);
    if (fireAvailable) fireAvailable(BombModule().gauge().Value() >= 0.05f);
    returnLayers();
}

// Mirrors the car through its scale, then puts each child body's object back to the position and
// rotation its body holds. The car's own body is left out, as its object is the one being
// mirrored.
void Car2DController::turnRound(zx::Vec2 scale) {
    object().setLocalScale(scale);
    // The hull turns about its own up axis; the wheels stay on the ground where they roll, or the
    // mirrored pair would land in the slope or above it and throw the car over.
    for (zx::Body* wheel : object().getAllInChildren<zx::Body>(true))
        if (&wheel->object() != &object())
            wheel->object().setWorldQuietly(wheel->position(), wheel->rotation());
}

void Car2DController::Rotate(float direction) {
    if (SuspensionModule().moduleEnabled()) SuspensionModule().Rotate(direction);
}

// The input is passed on even to a disabled module; the look and the sound change only while it is
// enabled.
void Car2DController::Turbo(bool use) {
    Car2DTurboModule& turbo = TurboModule();
    turbo.UsePower(use);
    if (!turbo.moduleEnabled()) return;
    // Two sources can light the turbo: the gauge while in use, or a boost while it is being used.
    // The sound below follows the button and the gauge alone, so a boost on an empty gauge shows
    // without it.
    const bool on =
        (turbo.isUsed && turbo.gauge().Value() > 0) || (turbo.TurboBoost() > 0 && turbo.boostUsed);
    AnimationSkiner().OnTurbo(on);
    if (use && turbo.gauge().Value() > 0 && !CarRaceLink::current().isRaceFinished())
        Audio::Play(kTurboSound, Audio::soundVolume() * kTurboVolume, true, false);
    else
        stopTurboSound();
}

// Throws one bomb. The module and its gauge are tested before the pool is asked, so an empty
// weapon takes no bomb out of it.
void Car2DController::Fire() {
    Car2DWeaponModuleBase& bombs = BombModule();
    if (!bombs.moduleEnabled() || bombs.gauge().Value() <= 0) return;
    if (!Pool::exists()) return;
    // The name is built from the catalogue place: type 3 asks for "bomb_03".
    zx::Object* bomb = Pool::instance().GetObject("bomb_0" + std::to_string(bombType));
    zx::Body* body = bomb ? bomb->get<zx::Body>() : nullptr;
    if (!body) return;
    bomb->setLocalScale({2.0f, 2.0f});
    zx::Object* spawner = object().findChild("BombSpawner");
    if (!spawner) {
        // Made on the first throw and found by name on later ones. As a child it moves and mirrors
        // with the car.
        spawner = &object().addChild("BombSpawner");
        spawner->setLocalPosition(kDefaultBombSpawner);
    }
    // Thrown up and backwards, away from the way the car drives.
    const zx::Vec2 direction = Progress::shop().forward ? zx::Vec2(-1, 1) : zx::Vec2(1, 1);
    bombs.Fire(*body, spawner->position(), direction);
}

// Called back by the bomb module that Fire() hands the body to: passes the bomb to BombLogic and
// plays the throw sounds.
void Car2DController::BombShoot(zx::Object& bomb) {
    BombLogic::instance().bomb(bomb);
    Audio::PlayAsync("gfx_bomb_01_sn", Audio::soundVolume(), true);
    Audio::Play("gfx_bomb_02_sn");
}

// Runs on each report from the health module. During the mini game it does nothing, so changes
// then are neither shown nor deadly.
void Car2DController::HealthChanged() {
    if (CarRaceLink::current().isMiniGamePlaying()) return;
    Barrel& g = HealthModule().gauge();
    // A gauge set below empty (a lost boss duel sets -1 to kill the car) is empty: stored as 0,
    // which runs this again, so the gauges and read-outs never show a negative health.
    if (g.Value() < 0) {
        g.setValue(0);
        return;
    }
    // The small addend keeps the division defined for a maximum of 0; a full gauge therefore reads
    // a hair under 1.
    const float f = g.Value() / (g.MaxValue + 0.0001f);
    OnHeathChanged(f);
    SetDamageState();
    // A lethal hit reaches here twice (the hit, then the sliver cleared): the car dies once.
    if (f > 0 || dead_) return;
    // Death() comes before the event, so listeners find the car already disabled and hidden. The
    // end flag drops only if somebody listened.
    Death();
    if (OnDie.count() > 0) {
        OnDie();
        end = false;
    }
}

void Car2DController::stopTurboSound() {
    Audio::Stop(SoundId(std::string(kTurboSound)));
}

// For example, 60 left of 150 is 40 percent, which picks state 1. Each limit belongs to the better
// state: exactly 60 percent is still state 0.
void Car2DController::SetDamageState() {
    const Barrel& g = HealthModule().gauge();
    const float percent = g.Value() / g.MaxValue * 100.0f;
    if (carHolder) carHolder->SetDamageState(percent >= 60 ? 0 : percent >= 30 ? 1 : 2);
}

void Car2DController::TurboChanged() {
    if (OnTurboChanged.count() > 0)
        OnTurboChanged(TurboModule().gauge().Value() / TurboModule().gauge().MaxValue);
}

void Car2DController::WeaponChanged() {
    if (OnWeaponChanged.count() > 0) OnWeaponChanged(BombModule().gauge().Value());
}

// Replaces both callbacks, which update() then calls every frame; an empty function turns that
// report off.
void Car2DController::SetCallbackControll(std::function<void(bool)> turbo,
                                          std::function<void(bool)> fire) {
    turboAvailable = std::move(turbo);
    fireAvailable = std::move(fire);
}

// The percentage is of the full gauge, not of what is left: 25 on a maximum of 200 starts a boost
// of 50.
void Car2DController::AddExtraTurbo(float percent) {
    TurboModule().startBoostRamp(TurboModule().gauge().MaxValue / 100.0f * percent);
}

void Car2DController::AddExtraHealth(float percent) {
    HealthModule().startBoostRamp(HealthModule().gauge().MaxValue / 100.0f * percent);
}

// Adds one debuff bullet to the meter, which has two thresholds: one speeds the enemies up, the
// other opens the mini game. Other bullet kinds, and hits during a marker death, do not count.
void Car2DController::OnEnemyBullet(int bulletType) {
    const CarRaceLink& link = CarRaceLink::current();
    if (bulletType != kDebuffBullet || (link.inMarkerDeath && link.inMarkerDeath())) return;
    const LevelDifficultySettings::Debuff& debuff = LevelDifficultySettings::instance().debuff;
    percentDebuff += debuff.percentDamageBullet;
    // The bar gets the share of the mini game threshold: at 5 a bullet and a threshold of 100, the
    // fourth bullet shows 0.2. The share is not capped here.
    if (link.eatBar) link.eatBar(percentDebuff / debuff.percentOnOmnomnom, true);
    if (percentDebuff >= debuff.percentOnDebuff && !acceleration) {
        // Set even if the difficulty gives no percentage, so later bullets do not ask again.
        acceleration = true;
        // Only the three difficulties speed the enemies up, whatever their settings hold.
        const std::optional<float> percent =
            debuff.speedingAi(LevelDifficultyManager::instance().currentLevelDifficult());
        if (percent && link.accelerationAI) link.accelerationAI(*percent);
    }
    const bool finished = Game::currentState() == Game::gameState::Finish;
    if (percentDebuff >= debuff.percentOnOmnomnom && !OnOmnomnom && !finished) {
        OnOmnomnom = true;
        // The real health must be handed over before the next statement overwrites the gauge.
        if (link.miniGameTriggered) link.miniGameTriggered(HealthModule().gauge().Value());
        // The car cannot die while the mini game runs.
        HealthModule().gauge().setValue(999999.0f);
        start(debuffDelay());
    }
}

// Opens the mini game one second after the meter filled. The race can finish within that second,
// so the state is tested again after the wait.
zx::Routine Car2DController::debuffDelay() {
    co_await zx::seconds(1.0);
    const CarRaceLink& link = CarRaceLink::current();
    if (Game::currentState() == Game::gameState::Finish) {
        // No duel opens now, so nothing else would give the car back its health.
        if (link.miniGameCancelled) link.miniGameCancelled();
        co_return;
    }
    EngineModule().Break(true);
    // Brakes alone would leave the car movable by slopes and hits; static bodies hold it still.
    // Inactive parts are frozen too.
    for (zx::Body* b : object().getAllInChildren<zx::Body>(true)) b->setType(zx::BodyType::Static);
    if (link.miniGameOpens) link.miniGameOpens();
}

// While caught, the car can neither tilt, drive nor use turbo, but health and bombs keep working.
// The turbo input is cleared on catch and release alike, so an old press does not carry over.
void Car2DController::SetHarpoon(bool caught) {
    turboUse = false;
    SuspensionModule().setModuleEnabled(!caught);
    EngineModule().setModuleEnabled(!caught);
    TurboModule().setModuleEnabled(!caught);
}

// The car's main switch: enabled_ gates update(), and each module gets the same state. A module
// the car lacks is added by its accessor here.
void Car2DController::SetEnabled(bool on) {
    enabled_ = on;
    BombModule().setModuleEnabled(on);
    TurboModule().setModuleEnabled(on);
    HealthModule().setModuleEnabled(on);
    EngineModule().setModuleEnabled(on);
    GadgetModule().setEnabled(on);
    SuspensionModule().setModuleEnabled(on);
}

// "Kinematic" here means static bodies. Before the suspension is initialised the call only logs a
// warning, and neither the flag nor a body changes.
void Car2DController::setKinematic(bool on) {
    if (!SuspensionModule().moduleInited()) {
        zx::log::warn("You need to init SuspansionModule");
        return;
    }
    kinematic_ = on;
    for (zx::Body* b : object().getAllInChildren<zx::Body>(true))
        b->setType(on ? zx::BodyType::Static : zx::BodyType::Dynamic);
}

// The list is built on the first call and kept, so wheels switched on later do not join it. A
// separate flag marks the search as done, so a car without wheels is not searched again.
const std::vector<zx::Ref<zx::Body>>& Car2DController::WheelsRigitbodies() {
    if (wheelsFound_) return wheels_;
    wheelsFound_ = true;
    const bool raceCar = object().name() == "PlayerCar(Clone)";
    for (zx::CircleCollider* c : object().getAllInChildren<zx::CircleCollider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        // The race car's wheels carry their own bodies, so a circle without one is no wheel there.
        // Under another name the body may sit on a parent of the circle.
        zx::Body* b = raceCar ? c->object().get<zx::Body>() : c->object().getInParent<zx::Body>();
        if (b) wheels_.emplace_back(*b);
    }
    return wheels_;
}

void Car2DController::setTurrets(bool shown) {
    // Inactive objects have to be searched as well, or hidden turrets could not be found to be
    // shown again.
    for (TurelScript* turret : object().getAllInChildren<TurelScript>(true))
        if (!turret->object().get<zx::SpriteRenderer>()) turret->object().setActive(shown);
}

// Built afresh on each call, unlike the wheel list: it holds the bodies active at that moment, the
// car's own included.
std::vector<zx::Ref<zx::Body>> Car2DController::BodyRegitBodyes() const {
    std::vector<zx::Ref<zx::Body>> out;
    for (zx::Body* b : object().getAllInChildren<zx::Body>())
        if (b->isActiveAndEnabled()) out.emplace_back(*b);
    return out;
}

std::vector<zx::Ref<zx::Object>> Car2DController::WheelsTransforms() const {
    std::vector<zx::Ref<zx::Object>> out;
    for (zx::CircleCollider* c : object().getAllInChildren<zx::CircleCollider>())
        if (c->isActiveAndEnabled() && !c->isTrigger() && c->object().get<zx::Body>())
            out.emplace_back(c->object());
    return out;
}

std::vector<Car2DWeaponModuleBase*> Car2DController::AllWeapons() const {
    return object().getAllInChildren<Car2DWeaponModuleBase>(true);
}

// Empties the six events; the two button callbacks stay. It also runs when the component is
// destroyed.
void Car2DController::ClearEventListeners() {
    OnDie.clear();
    OnHeathChanged.clear();
    OnTurboChanged.clear();
    OnWeaponChanged.clear();
    OnBoostHealthChanged.clear();
    OnBoostTurboChanged.clear();
}

// Picks the light set of this body and tier a few frames after the car shows.
zx::Routine Car2DController::glowType() {
    for (int i = 0; i < 5; ++i) co_await zx::nextFrame();
    if (!carHolder) co_return;
    const HullContainer* hull = carHolder->CurrentHull();
    if (!hull) co_return;
    // Bodies 0 to 2 have four tiers each and take sets 0 to 11: body 2, tier 3 gives 4 * 2 + 3 =
    // 11. Bodies 3 and 4 have tier 0 only and take 12 and 13. Other pairs leave the choice as it
    // was.
    const int h = carHolder->HullType, t = hull->TierType;
    if (h >= 0 && h <= 2 && t >= 0 && t <= 3)
        carHolder->glowtipe = 4 * h + t;
    else if ((h == 3 || h == 4) && t == 0)
        carHolder->glowtipe = 9 + h;
}

}  // namespace game
