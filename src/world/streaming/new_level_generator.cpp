/*
 * Gathers the level's objects by kind and hands each kind to its own streamer. CacheLevel reads
 * the children of five named parents, passes the lists on through Init, then finds the start and
 * finish and measures the ground under the start. Setup can afterwards switch off kinds by the
 * EntranceScript flags, and UnloadGame passes the unloading on to each streamer present.
 */
#include "world/streaming/new_level_generator.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/entrance/entrance_script.h"

namespace game {

namespace {
constexpr float kGroundProbe = 60;  ///< Units the start's ground probe reaches down.
constexpr float kGroundReach = 100, kOtherReach = 50;
}  // namespace

void NewLevelGenerator::fields(zx::Fields& f) {
    f("grounds", grounds)("objects", objects)("decors", decors)("enemies", enemies)(
        "bonuses", bonuses)("groundGenerator", groundGenerator)(
        "objectsGenerator", objectsGenerator)("decorsGenerator", decorsGenerator)(
        "enemiesGenerator", enemiesGenerator)("bonusesGenerator", bonusesGenerator)(
        "DistanceStartoGround", DistanceStartoGround)("start", start)("finish", finish);
}

zx::Object* NewLevelGenerator::startPoint() {
    // Looked up on first use and again if the object has since been destroyed.
    if (!start) start = zx::engine().scenes().find("Start");
    return start.get();
}

zx::Object* NewLevelGenerator::finishPoint() {
    if (!finish) finish = zx::engine().scenes().find("Finish");
    return finish.get();
}

void NewLevelGenerator::Setup() {
    // Ground has no such switch.
    if (!EntranceScript::UseObjects) OffObjects();
    if (!EntranceScript::UseDecors) OffDecors();
    if (!EntranceScript::UseBonuses) OffBonuses();
    if (!EntranceScript::UseEnemies) OffEnemies();
}

void NewLevelGenerator::off(zx::Ref<NewLevelGeneratorItem>& streamer) {
    if (!streamer) return;
    // Turns off the items before the streamer itself is disabled.
    streamer->offAllItem();
    streamer->setEnabled(false);
}

void NewLevelGenerator::UnloadGame() {
    for (auto* s : {&groundGenerator, &objectsGenerator, &decorsGenerator, &enemiesGenerator,
                    &bonusesGenerator})
        if (*s) (*s)->UnloadContent();
}

zx::Object& NewLevelGenerator::contentParent(std::string_view name) {
    // The parent is created if it is missing, so CacheLevel gets an empty list for that kind and
    // needs no null check.
    if (zx::Object* o = zx::engine().scenes().find(name, true)) return *o;
    zx::Scene* scene = object().scene();
    return scene ? scene->create(std::string(name)) : object().addChild(std::string(name));
}

void NewLevelGenerator::PushItemsIntoList(std::vector<zx::Ref<zx::Object>>& list,
                                          zx::Object& parent) {
    // Takes direct children only; deeper objects belong to their item.
    for (int i = 0; i < parent.childCount(); ++i) list.emplace_back(parent.child(i));
}

void NewLevelGenerator::CacheLevel() {
    // Without this a second call would list each object twice.
    for (auto* list : {&grounds, &objects, &decors, &enemies, &bonuses}) list->clear();
    PushItemsIntoList(grounds, contentParent("Ground"));
    PushItemsIntoList(objects, contentParent("Objects"));
    PushItemsIntoList(decors, contentParent("Decor"));
    PushItemsIntoList(enemies, contentParent("Enemies"));
    PushItemsIntoList(bonuses, contentParent("Bonuses"));
    // Init takes its list by value, so what a streamer removes from its own copy stays in the list
    // here.
    if (groundGenerator) groundGenerator->Init(grounds, kGroundReach);
    if (objectsGenerator) objectsGenerator->Init(objects, kOtherReach);
    if (decorsGenerator) decorsGenerator->Init(decors, kOtherReach);
    if (enemiesGenerator) enemiesGenerator->Init(enemies, kOtherReach);
    if (bonusesGenerator) bonusesGenerator->Init(bonuses, kOtherReach);
    // Replaces references kept from an earlier call; CheskGround below relies on the new start.
    start = zx::engine().scenes().find("Start", true);
    finish = zx::engine().scenes().find("Finish", true);
    CheskGround();
}

void NewLevelGenerator::CheskGround() {
    zx::Object* s = startPoint();
    if (!s) return;
    auto& world = zx::PhysicsWorld::current();
    const int ground = world.layers().index("Ground");
    // A missing layer has a negative index, which must not reach the shift below.
    if (ground < 0) return;
    // Stores the height of the ground, not the gap: a start at y = 12 over ground at y = 3 gives
    // 3. Without a hit the old value stays.
    if (auto hit = world.raycast(s->position(), {0, -1}, kGroundProbe, zx::LayerMask(1u << ground)))
        DistanceStartoGround = hit->point.y;
}

ZX_COMPONENT(NewLevelGenerator);

}  // namespace game
