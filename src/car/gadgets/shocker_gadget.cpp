/*
 * Each physics step starts a shock routine for the enemy colliders that the trigger callbacks have
 * gathered in touching_. The routine leaves early when the car's engine is already off, so lasting
 * contact does not switch a stunned car off a second time. Otherwise it stops the car, lets an
 * effect follow it, puts its parts on the sleeping layer and undoes this after the waits.
 * startLayers is shared by all shocks of one gadget, so a layer change touches every remembered
 * part, whichever car it belongs to.
 */
#include "car/gadgets/shocker_gadget.h"

#include "car/gadgets/gadget_contacts.h"
#include "car/modules/engine_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/car_jaw_logic.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <cctype>

ZX_COMPONENT_NAMED(game::ShockerGadget, "ShockerGadget", ShockerGadget);

namespace game {

namespace {

constexpr std::string_view kSleepLayer = "ForSleepEnemy";
constexpr std::string_view kPlainVariant = "OnNomNom";
/// A stunned car stays asleep while anything asleep lies this near the shocker, world units.
constexpr float kReleaseRadius = 2;

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so each character passes
    // through unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

/// The car's first child whose name speaks of the shock: where the sparks sit.
zx::Object* shockPoint(zx::Object& car) {
    for (int i = 0; i < car.childCount(); ++i)
        if (lower(car.child(i).name()).find("shock") != std::string::npos) return &car.child(i);
    return nullptr;
}

// The jaws stop before the engine does and start again only after it runs. Both directions go
// through here so that engine, brake, CanEat and jaws stay in step.
void switchCar(Car2DAIController& car, bool on) {
    if (!on && car.jaws) car.jaws->setEnabled(false);
    car.EngineModule().setModuleEnabled(on);
    car.EngineModule().Break(!on);
    car.CanEat = on;
    if (on && car.jaws) car.jaws->setEnabled(true);
}

}  // namespace

void ShockerGadget::fields(zx::Fields& f) {
    f("shockWaveDuration", shockWaveDuration)("sound", sound)("name", name)("rb2d", rb2d);
}

Car2DAIController* ShockerGadget::carOf(const zx::Collider& collider) {
    // The car's own body collider counts too, not only those of its parts.
    for (zx::Object* o = &collider.object(); o; o = o->parent()) {
        const std::string& n = o->name();
        // "enemy" matches in any case, while "BOS" and "OnNomNom" must match exactly. The climb
        // ends at the first matching name, even if that object has no controller, and the result
        // is then null.
        if (lower(n).find("enemy") != std::string::npos || n.find("BOS") != std::string::npos ||
            n.find("OnNomNom") != std::string::npos)
            return o->get<Car2DAIController>();
    }
    return nullptr;
}

void ShockerGadget::onTriggerEnter(const zx::Contact& contact) {
    if (zx::Collider* c = enemyCollider(contact)) touching_.emplace_back(*c);
}

void ShockerGadget::onTriggerExit(const zx::Contact& contact) {
    forget(touching_, contact.otherCollider.get());
}

void ShockerGadget::fixedUpdate() {
    prune(touching_);
    // The loop runs over a copy, so a change to touching_ while a shock starts cannot invalidate
    // the iteration.
    for (auto c : std::vector(touching_)) {
        if (!c) continue;
        Audio::PlayAsync("bullet_electrick", sound);
        start(shock(c));
    }
}

void ShockerGadget::update() {
    // Tested every frame, so the body is made kinematic again if its type is changed after the
    // difficulty is chosen.
    if (rb2d && RaceLogic::HasInstance() && RaceLogic::instance().DifficultChoosen &&
        rb2d->type() != zx::BodyType::Kinematic)
        rb2d->setType(zx::BodyType::Kinematic);
}

// The collider is taken by value because the routine outlives the call that starts it. The car is
// held as a Ref and tested again after the waits, since it may be gone by then.
zx::Routine ShockerGadget::shock(zx::Ref<zx::Collider> collider) {
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    layerCast = world.mask({kSleepLayer});
    if (!collider) co_return;
    zx::Ref<Car2DAIController> car;
    if (Car2DAIController* found = carOf(*collider)) car = *found;
    if (!car || !car->EngineModule().moduleEnabled()) co_return;

    zx::Ref<zx::Object> effect;
    if (car->object().activeInHierarchy()) {
        switchCar(*car, false);
        if (Pool::exists())
            if (zx::Object* e = Pool::Animate(Pool::Name(Pool::Bonus::electro_effect),
                                              car->object().position())) {
                effect = *e;
                // The scale is copied once here; position and rotation are renewed each frame by
                // follow().
                if (zx::Object* point = shockPoint(car->object()))
                    e->setLocalScale(point->localScale());
                start(follow(car, effect));
            }
    }
    const bool plain = name == kPlainVariant;
    // With the default 1.5 s the layers change after 0.75 s and release comes at 2.25 s at the
    // earliest. The plain variant skips this step and can release after 1.5 s.
    if (!plain) {
        co_await zx::seconds(shockWaveDuration * 0.5);
        if (car) rememberLayers(car->object());
        moveLayers(true);
    }
    co_await zx::seconds(shockWaveDuration);
    // The circle is centred on the gadget, not on the stunned car, and the wait has no time limit.
    while (!world.overlapCircle(object().position(), kReleaseRadius, layerCast).empty())
        co_await zx::nextFrame();
    if (!car || !car->object().activeInHierarchy()) co_return;
    switchCar(*car, true);
    if (!plain) moveLayers(false);
    // Switching the effect off also ends the loop in follow().
    if (effect) effect->setActive(false);
}

zx::Routine ShockerGadget::follow(zx::Ref<Car2DAIController> car, zx::Ref<zx::Object> effect) {
    while (car && effect && effect->activeInHierarchy() && car->object().activeInHierarchy()) {
        if (zx::Object* point = shockPoint(car->object())) {
            effect->setPosition(point->position());
            effect->setRotation(point->rotation());
        }
        co_await zx::nextFrame();
    }
}

void ShockerGadget::rememberLayers(zx::Object& car) {
    car.forEachInTree([this](zx::Object& part) {
        // A part already listed keeps its first entry. A second shock while it sleeps would
        // otherwise record the sleeping layer as its own, and moveLayers(false) could not bring it
        // back.
        const bool known = std::any_of(startLayers.begin(), startLayers.end(),
                                       [&part](const auto& e) { return e.first.get() == &part; });
        if (!known) startLayers.emplace_back(zx::Ref<zx::Object>(part), part.layer());
    });
}

void ShockerGadget::moveLayers(bool toSleep) {
    const int sleep = zx::PhysicsWorld::current().layers().index(kSleepLayer);
    for (auto& [part, layer] : startLayers)
        if (part) part->setLayer(toSleep ? sleep : layer);
}

}  // namespace game
