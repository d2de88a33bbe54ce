/*
 * Drives the race boss with two states, one for how he moves and one for his mouth. Each frame
 * update() stops him when his rays touch the player's car and otherwise lets chase() keep the
 * distance and open the jaw. The Oncarin message begins the swallowing: hold() keeps the car for a
 * random time while clip events deal the bites, release() lets it go, and the boss dies four
 * seconds later. A separate trigger component draws the swallowed car to a point in the mouth.
 */
#include "enemies/bosses/omnomnom_logic.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "car/revive/car_respawner.h"
#include "core/audio/audio.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/anim/clip.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {
namespace {

// Null when there is no race or the race has no car.
Car2DController* playerCar() {
    return RaceLogic::HasInstance() ? RaceLogic::instance().car.get() : nullptr;
}

}  // namespace

void omNomNomLogic::fields(zx::Fields& f) {
    f("Damage", Damage)("SecondDamage", SecondDamage)("SecondPause", SecondPause)("anim", anim)(
        "aiController", aiController)("ofssetMove", ofssetMove)("ofssetBack", ofssetBack)(
        "ofssetOpen", ofssetOpen)("areaefektor", areaefektor)("areaEffector2D", areaEffector2D)(
        "Limitation", Limitation)("Limitation2", Limitation2)(
        "CheckCarInOmNomNom", CheckCarInOmNomNom)("Trampllin", Trampllin)("StartRay", StartRay)(
        "widtsRaycast", widtsRaycast)("OnDamage", OnDamage)("stanCar", stanCar)(
        "stanMouth", stanMouth)("controllers", controllers)("eat", eat)("coll", coll);
}

void omNomNomLogic::handlers(zx::Handlers& h) {
    // The template's trigger messenger and the chew clip's events call these.
    h("Oncarin", [this] { Oncarin(); })("OnDamageCar", [this] { OnDamageCar(); })(
        "OffDamageCar", [this] { OffDamageCar(); })("Open", [this] { Open(); })(
        "StopCar", [this] { StopCar(); })("OffTramplin", [this] { OffTramplin(); })(
        "OnTramplin", [this] { OnTramplin(); })("StartCrew", [this] { StartCrew(); });
}

// Needs aiController to be set; update() checks that before anything it calls gets here.
Car2DEngineModuleBase& omNomNomLogic::EngineModule() {
    return aiController->EngineModule();
}

Car2DConstructor* omNomNomLogic::constructor() {
    return aiController ? aiController->constructor.get() : nullptr;
}

zx::Object* omNomNomLogic::target() {
    return aiController ? aiController->target.get() : nullptr;
}

bool omNomNomLogic::isAhead() const {
    return aiController && aiController->isAhead;
}

void omNomNomLogic::onEnable() {
    // The chew clip loops by its own wrap mode.
    stanCar = StanCar::Follow;
    // The effector stays off until release() switches it on.
    if (areaefektor) areaefektor->setActive(false);
}

bool omNomNomLogic::carAhead() const {
    Car2DController* car = playerCar();
    return car && car->object().position().x > object().position().x;
}

// Touches the ramp only when its state changes, so chase() can call this every frame.
void omNomNomLogic::setRamp(bool on) {
    if (Trampllin && Trampllin->activeSelf() != on) Trampllin->setActive(on);
}

// Chooses the driving state, then acts on it. Once the mouth is at Eat or Stop the boss no longer
// falls back to Follow, so he doesn't take up the chase again after swallowing. For the same
// reason Forvard lasts only in those two mouth states.
void omNomNomLogic::update() {
    Car2DController* car = playerCar();
    if (!car || !aiController) return;
    const bool ahead = carAhead();
    if (areaEffector2D) areaEffector2D->forceAngle = ahead ? 130.0f : 60.0f;
    if (CheckCar())
        stanCar = StanCar::Stop;
    else if (stanMouth != StanMouth::Eat && stanMouth != StanMouth::Stop)
        stanCar = StanCar::Follow;
    if (stanCar == StanCar::Follow)
        chase();
    else if (stanCar == StanCar::Forvard)
        Move(1);
}

// Keeps the boss within a band of distances. Beyond ofssetMove he drives at the car; nearer than
// ofssetMove - ofssetBack he only turns his engine's direction away; in between nothing changes.
// With offsets of 10 and 4 the limits are 10 and 6. The caller must have checked that the player's
// car exists.
void omNomNomLogic::chase() {
    const bool ahead = carAhead();
    const float d = std::abs(playerCar()->object().position().x - object().position().x);
    if (d > ofssetMove) {
        setRamp(true);
        Move(ahead ? 1.0f : -1.0f);
    } else if (d < ofssetMove - ofssetBack) {
        EngineModule().Dir = ahead ? -1 : 1;
        setRamp(false);
    }
    // The mouth state makes the clip start once instead of restarting every frame the car is near.
    if (d < ofssetOpen && stanMouth != StanMouth::Open) {
        stanMouth = StanMouth::Open;
        if (anim) anim->play(kJawOpen);
    }
}

// True when either of two short rays from StartRay meets the player's car or, through the mask,
// anything on the Car and Wheel layers.
bool omNomNomLogic::CheckCar() {
    if (!StartRay) return false;
    const float length = carAhead() ? widtsRaycast : -widtsRaycast;
    // The boss faces the car: a negative length casts the mirrored ray.
    const float sign = length < 0 ? -1.0f : 1.0f;
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    const zx::LayerMask mask = physics.mask({"Car", "Wheel"});
    const zx::Vec2 origin = StartRay->position();
    // The first ray starts one unit up and right and points almost straight down; the second
    // starts one unit down and left and rises at 45 degrees. `sign` turns both directions around
    // when the car is on the left, but the starting points stay. The directions are normalized, so
    // the length is the reach in world units.
    if (physics.raycast(origin + zx::Vec2(1, 1), glm::normalize(zx::Vec2(-0.5f, -10.5f)) * sign,
                        std::abs(length), mask))
        return true;
    return physics
        .raycast(origin - zx::Vec2(1, 1), glm::normalize(zx::Vec2(0.5f, 0.5f)) * sign,
                 std::abs(length), mask)
        .has_value();
}

// Sets the engine's direction along with the push so that the two agree; a `dir` of 0 counts as
// forward.
void omNomNomLogic::Move(float dir) {
    EngineModule().Dir = dir < 0 ? -1 : 1;
    EngineModule().Move(dir);
    aiController->LookAtTarget();
}

// Stops the boss and begins the chewing. The ramp and the effector go off here, and release()
// brings back only the effector.
void omNomNomLogic::Oncarin() {
    if (Limitation2) Limitation2->setActive(true);
    if (CheckCarInOmNomNom) CheckCarInOmNomNom->setActive(false);
    stanCar = StanCar::Stop;
    setRamp(false);
    ActivateOmNomNom();
    if (areaefektor) areaefektor->setActive(false);
}

void omNomNomLogic::ActivateOmNomNom() {
    if (anim) anim->play(kJawChew);
    // The sound loops, so its id is kept for release() to stop it.
    chewSound_ = Audio::PlayAsync(kChewSound, 1, true);
    start(hold());
}

void omNomNomLogic::Open() {
    if (anim) anim->play(kJawOpen);
}

void omNomNomLogic::openFromWhereItStands() {
    // The chew stops wherever its stroke is, often wide open. Played from its start, the open clip
    // would first snap the jaw shut, into the car lying on it, and drive the boss's nose into the
    // ground; it starts instead where its stroke passes the jaw's angle.
    anim->play(kJawOpen);
    zx::Object* jaw = object().findChild(kJawPath);
    const std::shared_ptr<const zx::Clip> clip =
        zx::engine().system<zx::Resources>().clip(kJawOpen);
    // Without the jaw or the clip, the opening simply plays from its start.
    if (!jaw || !clip) return;
    // Brings the angle into -180 to 180, the form the curve is compared in: 350 becomes -10.
    const float angle = std::remainder(jaw->localRotation(), 360.0f);
    for (const zx::ClipCurve& curve : clip->curves) {
        if (curve.path != kJawPath || curve.property != "rotation") continue;
        constexpr float kStep = 1.0f / 120.0f;
        // Walks along the curve until it is no longer above the jaw's angle, which suits a stroke
        // whose angle falls as it opens. For a curve going evenly from 0 to -20 in half a second,
        // a jaw at -10 starts at about 0.25 s.
        float t = 0;
        while (t < clip->length && curve.evaluate(t).value[0] > angle) t += kStep;
        // The last step may overshoot the end, so the time is capped at the clip's length.
        anim->setTime(kJawOpen, std::min(t, clip->length));
        return;
    }
}

// Bites once, then waits for OffDamageCar() to rearm it, so repeated events in one stroke count
// once. Damage is a percentage: 1 with a full gauge of 200 takes 2.
void omNomNomLogic::OnDamageCar() {
    if (!OnDamage) return;
    if (Car2DController* car = playerCar())
        RaceLogic::instance().HitMainCar(Damage * car->HealthModule().gauge().MaxValue / 100.0f);
    OnDamage = false;
}

void omNomNomLogic::OffTramplin() {
    setRamp(false);
}

// Holds the car, lets it go and finally kills the boss.
zx::Routine omNomNomLogic::hold() {
    stanMouth = StanMouth::Eat;
    Car2DController* car = playerCar();
    if (car)
        if (auto* respawner = car->object().getInChildren<CarRespawner>(true))
            respawner->changeLayer("ForOmnomnom");
    controllers = RaceLogic::instance().Ais();
    // The lists are rebuilt from the enemies present now, so leftovers must go first.
    eat.clear();
    coll.clear();
    for (const auto& c : controllers)
        if (c)
            if (auto* sensor = c->object().getInChildren<EatSensor>(true))
                eat.emplace_back(*sensor);
    for (const auto& sensor : eat)
        if (auto* mouth = sensor->object().get<zx::Collider>()) coll.emplace_back(*mouth);
    // The enemies' mouths can't bite the car while the boss has it; release() switches them on
    // again.
    for (const auto& c : coll) c->setEnabled(false);
    if (Limitation) Limitation->setActive(true);
    // A new holding time is drawn from SecondDamage, x being the shortest and y the longest.
    const float holdTime = zx::engine().random().range(SecondDamage.x, SecondDamage.y);
    float elapsed = 0;
    RaceLogic::instance().eatomnomnom = true;
    while (elapsed <= holdTime) {
        co_await zx::nextFrame();
        elapsed += zx::engine().time().deltaTime();
    }
    release();
    co_await zx::seconds(4.0);
    if (aiController) aiController->Death(false);
}

void omNomNomLogic::release() {
    if (anim) {
        anim->stop(kJawChew);
        openFromWhereItStands();
    }
    stanMouth = StanMouth::Stop;
    if (Limitation2) Limitation2->setActive(false);
    if (Limitation) Limitation->setActive(false);
    if (areaefektor) areaefektor->setActive(true);
    // The order matters: this frees the boss's bodies and enables all his modules, and the next
    // line takes the engine out again so that he stays put.
    aiController->setEnabled(true);
    EngineModule().setEnabled(false);
    if (Car2DController* car = playerCar()) {
        Car2DEngineModuleBase& engine = car->EngineModule();
        // The factor multiplies the car's current values, so the car leaves faster when it is
        // above 1.
        engine.Torque *= engine.SpeedCarWhenCallOnOmnomnom;
        engine.MaxSpeed *= engine.SpeedCarWhenCallOnOmnomnom;
        car->TurboModule().setModuleEnabled(true);
    }
    // Enemies may have gone during the hold, so each reference is checked again here.
    for (const auto& c : coll)
        if (c) c->setEnabled(true);
    Audio::Stop(chewSound_);
}

void omNomNomCarIn::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    if (contact.other->hasTag("CarMain") || contact.other->hasTag("CarMainChild")) start(pull());
}

// Draws the car to `obj` frame by frame, looking the car up anew each time because it may vanish
// between frames.
zx::Routine omNomNomCarIn::pull() {
    co_await zx::nextFrame();
    for (;;) {
        Car2DController* car = playerCar();
        if (!car || !obj) co_return;
        const zx::Vec2 p = car->object().position(), o = obj->position();
        // Compares the squared distance, so the pull ends within about 0.00001 units.
        if (glm::dot(o - p, o - p) < 9.99999944e-11f) co_return;
        // Covers a fixed share of what remains, which slows the car as it nears: with timez 0.1,
        // 10 units become 9, then 8.1. The clamp prevents overshooting.
        car->object().setPosition(p + (o - p) * std::clamp(timez, 0.0f, 1.0f));
        co_await zx::nextFrame();
    }
}

ZX_COMPONENT(omNomNomLogic);
ZX_COMPONENT(omNomNomCarIn);

}  // namespace game
