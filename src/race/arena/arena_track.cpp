/*
 * Runs an arena fight on a track that is driven back and forth. Each counting segment raises
 * shop.collBoxes when the player's car enters, and every pass after the first also reverses
 * shop.forward and slows the car. The pass that brings the count to kArenaPasses brakes the car,
 * records the win and ends the race. Enemy gates read shop.forward to place their enemy behind the
 * car, and the box pictures follow the arena number and its finished flag. The count has to be
 * zero when a fight begins.
 */
#include "race/arena/arena_track.h"

#include "car/car2d_controller.h"
#include "car/modules/engine_module.h"
#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "core/ui/shown.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/car2d_constructor.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/arena/arena_progress.h"
#include "race/controller/race_logic.h"
#include "race/hud/hud_box.h"
#include "world/streaming/new_level_generator.h"
#include "world/streaming/new_level_generator_item.h"

#include <algorithm>

namespace game {
namespace {

using arena::finished;

// Compares squared distance, so scales less than 0.00001 apart count as equal despite float
// rounding.
bool sameScale(zx::Vec2 a, zx::Vec2 b) {
    const zx::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

/// Units a second that a car turned round at an end of the track may still run on the old way.
/// A fully upgraded car arrives at about 60, often in the air over the hump, and would otherwise
/// run on into the wall behind the start and stand there on its nose for the rest of the fight.
constexpr float kTurnSpeed = 6;

/// The player's car that a trigger met, or none.
Car2DController* carOf(const zx::Contact& contact) {
    const zx::Object* other = contact.other.get();
    // The collider that was hit may sit on a child of the car, so the controller is looked for up
    // the parents; the result can be null even for a tagged object.
    return isPlayerCar(other) ? other->getInParent<Car2DController>() : nullptr;
}

}  // namespace

// Caps only the speed along the old direction. On a turn to forward, a body at x speed -60 drops
// to -6, while one at -4 or +10 is left alone, and vertical speed is kept. Every body under the
// car is treated, so that one still at full speed does not drag the others on.
void arenaTurn(zx::Object& car, bool forward) {
    const float away = forward ? -1.0f : 1.0f;  // the way the car ran until now
    for (zx::Body* body : car.getAllInChildren<zx::Body>()) {
        zx::Vec2 v = body->velocity();
        if (v.x * away <= kTurnSpeed) continue;
        v.x = away * kTurnSpeed;
        body->setVelocity(v);
    }
}

bool isPlayerCar(const zx::Object* o) {
    return o && (o->hasTag("CarMain") || o->hasTag("CarMainChild"));
}

// ---- the counting segment ----

ArenaPassSegment::BoxStep ArenaPassSegment::boxStep(int collBoxes, bool finishPoint) {
    using Shown = std::array<bool, 3>;
    constexpr bool S = true, H = false;
    // The two ends show opposite sides of one count. At the finish point the pictures go from
    // three to none and a ticket is paid at counts 2, 4 and 6; at the other end they go from none
    // to three. At count 5, for example, one is shown here and two there. Counts outside the
    // tables return an empty step, which leaves the pictures unchanged.
    if (finishPoint) {
        switch (collBoxes) {
            case 1:
                return {Shown{S, S, S}};
            case 2:
                return {Shown{H, S, S}, false, true};
            case 3:
                return {Shown{H, S, S}};
            case 4:
                return {Shown{H, H, S}, false, true};
            case 5:
                return {Shown{H, H, S}};
            case 6:
                return {Shown{H, H, H}, true, false};
            case 7:
                return {Shown{H, H, H}};
            default:
                return {};
        }
    }
    switch (collBoxes) {
        case 0:
        case 1:
        case 2:
            return {Shown{H, H, H}};
        case 3:
        case 4:
            return {Shown{H, H, S}};
        case 5:
        case 6:
            return {Shown{H, S, S}};
        case 7:
            return {Shown{S, S, S}};
        default:
            return {};
    }
}

void ArenaPassSegment::fields(zx::Fields& f) {
    f("fin", fin)("boxesConteiners", boxesConteiners)("boxStandart", boxStandart)(
        "boxArena1", boxArena1)("boxArena2", boxArena2)("boxArena3", boxArena3)("ThisFinishPoint",
                                                                                ThisFinishPoint);
}

void ArenaPassSegment::onEnable() {
    // Enabling the segment arms it for one pass. Pass() sets the flag again, so the several
    // colliders of one car are counted once.
    fin = false;
    showBoxes();
}

void ArenaPassSegment::onTriggerEnter(const zx::Contact& contact) {
    if (!isPlayerCar(contact.other.get())) return;
    Car2DController* car = carOf(contact);
    // A pass counts even when no controller is found; only the slowing is then left out.
    Pass(car ? &car->object() : nullptr);
}

// The count is raised before showBoxes(), because boxStep() expects the number including this
// pass, and the direction is reversed before arenaTurn(), which needs the new one.
void ArenaPassSegment::Pass(zx::Object* car) {
    if (fin) return;
    save::Shop& shop = Progress::shop();
    if (shop.collBoxes == 0) {
        // The first pass only starts the count.
        shop.collBoxes = 1;
    } else {
        ++shop.collBoxes;
        showBoxes();
        shop.forward = !shop.forward;
        if (car) arenaTurn(*car, shop.forward);
    }
    fin = true;
    // Tests for equality, so the race is finished on exactly one value of the count, and only
    // while a race exists.
    if (shop.collBoxes != kArenaPasses || !RaceLogic::HasInstance()) return;
    RaceLogic& race = RaceLogic::instance();
    if (race.car) race.car->EngineModule().Break(true);
    const int n = shop.ArenaNumber;
    if (arena::valid(n)) {
        // A fight won again pays three boxes.
        if (finished(n)) race.boxes.insert(race.boxes.end(), 3, HudBox::BoxType::Silver);
        finished(n) = true;
    }
    race.OnFinish1();
}

void ArenaPassSegment::showBoxes() {
    const save::Shop& shop = Progress::shop();
    const int n = shop.ArenaNumber;
    if (!arena::valid(n)) return;
    const bool done = finished(n);
    // Container 3 belongs to arenas already finished; an unfinished one uses its number less one,
    // so arena 2 shows container 1.
    for (size_t i = 0; i < boxesConteiners.size(); ++i)
        setShown(boxesConteiners[i], done ? i == 3 : int(i) == n - 1);
    const auto& pictures = done ? boxStandart : n == 1 ? boxArena1 : n == 2 ? boxArena2 : boxArena3;
    const BoxStep step = boxStep(shop.collBoxes, ThisFinishPoint);
    if (step.ticketBefore) ticket();
    if (step.shown)
        for (size_t i = 0; i < 3 && i < pictures.size(); ++i)
            setShown(pictures[i], (*step.shown)[i]);
    if (step.ticketAfter) ticket();
}

void ArenaPassSegment::ticket() {
    Audio::Play("bns_health_pickup_sn");
    if (!RaceLogic::HasInstance()) return;
    // The x position is passed on as a whole number with halves going to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4.
    const zx::Vec2 at = object().position();
    RaceLogic::instance().CollectTicket(zx::truncSaturate(zx::roundHalfEven(at.x)), at);
}

// ---- the direction trigger ----

void ArenaDirectionTrigger::onTriggerEnter(const zx::Contact& contact) {
    const zx::Object* other = contact.other.get();
    if (!isPlayerCar(other)) return;
    Car2DController* car = carOf(contact);
    const zx::Vec2 scale = car ? car->object().localScale() : other->localScale();
    // A car whose x scale already matches this trigger's direction needs no turn. Otherwise the
    // direction is set to a fixed value, not reversed, so meeting the trigger with several
    // colliders gives the same result.
    if (sameScale(scale, {forward ? 1.0f : -1.0f, 1})) return;
    Progress::shop().forward = forward;
    if (car) arenaTurn(car->object(), forward);
}

// ---- the enemy spawn trigger ----

void SpawnEnemy::fields(zx::Fields& f) {
    f("NameEnemy", NameEnemy)("NameEnemy2", NameEnemy2)("NameEnemy3", NameEnemy3)(
        "NameEnemy4", NameEnemy4)("chek", chek);
}

zx::Vec2 SpawnEnemy::clearOf(const zx::Object& car, bool forward) const {
    // The car's nose has just reached the gate, so the gate's own spot lies under the car: the
    // enemy comes in at the gate or, while the car is still over it, just behind the car's tail,
    // where the car has come from. Made inside the car, it would be stuck in it.
    const zx::Vec2 gate = object().position();
    // Starts at the gate and moves back to the rearmost solid edge of the car. Going forward with
    // the gate at 100 and left edges at 98 and 96, it ends at 96 less kSpawnClearance.
    float tail = gate.x;
    bool over = false;
    for (const zx::Collider* c : car.getAllInChildren<zx::Collider>()) {
        const auto box = c->bounds();
        // Triggers and colliders without bounds take up no solid space, so they do not push the
        // spot back.
        if (!box || c->isTrigger()) continue;
        const float behind =
            forward ? box->first.x - kSpawnClearance : box->second.x + kSpawnClearance;
        if (forward ? behind >= tail : behind <= tail) continue;
        tail = behind;
        over = true;
    }
    if (!over) return gate;
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    // The ground behind the car may be higher or lower than at the gate, so a ray starts
    // kGroundProbe above the gate's height and reaches as far below it. Without a hit, the gate's
    // height is used.
    const auto ground = physics.raycast({tail, gate.y + kGroundProbe}, {0, -1}, 2 * kGroundProbe,
                                        physics.mask({"Ground"}));
    return {tail, ground ? ground->point.y : gate.y};
}

void SpawnEnemy::onTriggerEnter(const zx::Contact& contact) {
    if (chek || !isPlayerCar(contact.other.get())) return;
    // Spent on the first contact, before anything is created, so the car's other colliders do not
    // bring more enemies.
    chek = true;
    const int pick = zx::engine().random().range(0, 4);
    const std::string& name = pick == 0   ? NameEnemy
                              : pick == 1 ? NameEnemy2
                              : pick == 2 ? NameEnemy3
                                          : NameEnemy4;
    NewLevelGenerator* level = zx::engine().scenes().findComponent<NewLevelGenerator>(true);
    // Without a level or its "Enemies" child the parent is null, and the enemy is still requested.
    zx::Object* parent = level ? level->object().findChild("Enemies") : nullptr;
    zx::Object* enemy = zx::engine().system<zx::Resources>().instantiate(name, parent);
    if (!enemy) return;
    const bool ahead = Progress::shop().forward;
    const Car2DController* car = carOf(contact);
    enemy->setPosition(car ? clearOf(car->object(), ahead) : object().position());
    // The first two names are expected to carry a Car2DConstructor and the other two a
    // Car2DAIController, so the direction is handed to a different component for each pair.
    if (pick < 2) {
        if (auto* body = enemy->get<Car2DConstructor>()) body->isAhead = ahead;
    } else if (auto* car = enemy->get<Car2DAIController>()) {
        car->isAhead = ahead;
    }
    if (level && level->enemiesGenerator) level->enemiesGenerator->activeItems.emplace_back(enemy);
}

// ---- the box picture ----

void ChekArenaBox::fields(zx::Fields& f) {
    f("standart", standart)("Arena1", Arena1)("Arena2", Arena2)("Arena3", Arena3);
}

// Outside an arena fight the standard picture is shown. In a fight it stands for an arena already
// won, while an unfinished arena shows its own; an invalid arena number leaves the pictures as
// they were.
void ChekArenaBox::onEnable() {
    const save::Shop& shop = Progress::shop();
    if (!shop.arena) {
        setShown(standart, true);
        setShown(Arena1, false);
        setShown(Arena2, false);
        setShown(Arena3, false);
        return;
    }
    const int n = shop.ArenaNumber;
    if (!arena::valid(n)) return;
    const bool done = finished(n);
    setShown(standart, done);
    setShown(Arena1, !done && n == 1);
    setShown(Arena2, !done && n == 2);
    setShown(Arena3, !done && n == 3);
}

ZX_COMPONENT(ArenaPassSegment);
ZX_COMPONENT(ArenaDirectionTrigger);
ZX_COMPONENT(SpawnEnemy);
ZX_COMPONENT(ChekArenaBox);

}  // namespace game
