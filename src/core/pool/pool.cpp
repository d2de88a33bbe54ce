/*
 * Maps projectile, effect, critter and debris kinds to template names and hands out pooled copies
 * of them. Init fills the pool from one table of names and counts, or from the serialized list
 * when the pool was found placed in the scene. The Animate calls turn a kind into a name, get a
 * copy through instance() and then set its sorting layer. The same fill table feeds a background
 * prefetch registered at program start, so both work from the same names. Creating the pool
 * through instance() does not fill it; that takes a call to Init.
 */
#include "core/pool/pool.h"

#include "platform/device/app.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The position in each of these tables is the kind's integer value, so inserting or reordering
// entries changes which template a kind gets. The fill table below also uses these positions.
constexpr std::array<std::string_view, 18> kBulletNames = {"gun_01",
                                                           "gun_02",
                                                           "gun_03",
                                                           "gun_05",
                                                           "missile_01",
                                                           "RayCastBullet",
                                                           "projectile_03",
                                                           "projectile_01",
                                                           "Bomb",
                                                           "harpoon",
                                                           "sose_bulet_ketchup",
                                                           "sose_bulet_chili",
                                                           "sose_bulet_wasabi",
                                                           "sose_bulet_mustard",
                                                           "souse_particle_ketchup",
                                                           "souse_particle_chili",
                                                           "souse_particle_wasabi",
                                                           "souse_particle_mustard"};

// An empty entry marks a value without a template. "SoftStar" stands at 19 and 22, so those two
// kinds share one list of copies.
constexpr std::array<std::string_view, 33> kExplosionNames = {"",
                                                              "ElectricGround",
                                                              "ElectricityBall",
                                                              "ElectricityBolt",
                                                              "Explosion",
                                                              "Sole_Smoke",
                                                              "SmokeExplosion",
                                                              "FlameA",
                                                              "DoubleFlameA",
                                                              "Hit_Electric_A_Air",
                                                              "CircularLightWall",
                                                              "LightWall",
                                                              "Flash",
                                                              "Poof",
                                                              "Virus",
                                                              "SmokePuffs",
                                                              "Slash",
                                                              "Splash",
                                                              "Fountain",
                                                              "SoftStar",
                                                              "MagicPoof",
                                                              "Thunderbolt",
                                                              "SoftStar",
                                                              "SpikyAura_Sphere",
                                                              "Firework",
                                                              "GroundExplosion",
                                                              "GroundExplosion_Text_optimized",
                                                              "GroundHit",
                                                              "Explosion SoftEdge Air",
                                                              "Wave Explosion (Blue)",
                                                              "Firework A (Blue)",
                                                              "Firework A (Orange)",
                                                              "infinityinprobabilitybang"};

// "FlameA" at 5 is also explosion 7, so the two kinds draw from the same copies.
constexpr std::array<std::string_view, 18> kBombNames = {
    "bomb_01",    "bomb_02",   "bomb_03",  "bomb_03_1", "bomb_04", "FlameA",
    "bomb_05",    "bomb_05_1", "bomb_06",  "bomb_07",   "bomb_08", "Bullet",
    "TankRocket", "Meteor_0",  "Meteor_1", "Meteor_2",  "Ice",     "AIBullet"};

constexpr std::array<std::string_view, 16> kBonusNames = {"",
                                                          "",
                                                          "HealthEffect",
                                                          "TurboEffect",
                                                          "",
                                                          "",
                                                          "",
                                                          "BombEffect",
                                                          "box_effect",
                                                          "infinityinprobabilitybang_2",
                                                          "electro_boomb",
                                                          "flame",
                                                          "flip",
                                                          "boombEffecs",
                                                          "spark",
                                                          "electro_car_boom"};

constexpr std::array<std::string_view, 7> kTrashNames = {
    "", "criters_05", "criters_02", "criters_04", "criters_03", "criters_06", "criters_01"};

constexpr std::array<std::string_view, 10> kScrapNames = {
    "",           "ScrapsEnemies",   "pc_scraps",    "scraps_Barrel", "scraps_Aztec",
    "scraps_Box", "scraps_Platform", "scraps_Steel", "scraps_Tree",   "scraps_Ice"};

template <class Table>
std::string lookup(const Table& table, int index) {
    // Both bounds are checked before the cast to size_t, which would turn a negative value into a
    // huge index. For the 16 bonus names, 15 is the last valid index and 16 gives an empty string.
    if (index < 0 || index >= int(table.size())) return {};
    return std::string(table[size_t(index)]);
}

/// A kind's template name; the kind `none` logs "none!", one without a template "invalid name!".
template <class Table>
std::string checkedName(const Table& table, int index, int none) {
    // Tested before the lookup, so that asking for none is logged differently from a value that
    // has no template.
    if (index == none) {
        zx::log::warn("none!");
        return {};
    }
    std::string name = lookup(table, index);
    if (name.empty()) zx::log::warn("invalid name!");
    return name;
}

/// The fill: templates and counts, in the order they are made.
std::vector<std::pair<std::string, int>> fillTable() {
    using P = Pool;
    // A name may be added more than once, and PoolBase::Add sums the counts. A kind whose name is
    // missing here gets no copies from Init, and spawning it then returns null.
    std::vector<std::pair<std::string, int>> t;
    auto add = [&](std::string name, int count) { t.emplace_back(std::move(name), count); };
    for (int k = 0; k <= 5; ++k) add(P::Name(P::Bullets(k)), 10);
    // The order within the braces is the order in which the entries are made; the count is the
    // same for the whole group.
    for (int k : {11, 10, 13, 12}) add(P::Name(P::Bullets(k)), 5);
    for (int k : {16, 15, 17, 14}) add(P::Name(P::Bullets(k)), 40);
    for (int k : {6, 7, 8}) add(P::Name(P::Bullets(k)), 10);
    add(P::Name(P::Bullets::StingerBullet), 5);
    add(P::Name(P::Particle::RocketSmoke), 10);
    // This name is "Explosion", the same as entry 4 of the explosion table, so that explosion kind
    // is served by these 15 copies.
    add(P::Name(P::Particle::ZeppelinBombExplosion), 15);
    // Entry 7 is "FlameA" with 5 copies. The bomb loop below adds 10 more under that name, 15 in
    // total.
    for (int k : {2, 5, 7, 9}) add(std::string(kExplosionNames[size_t(k)]), 5);
    add(std::string(kExplosionNames[25]), 10);
    add(std::string(kExplosionNames[26]), 40);
    for (int k = 27; k <= 32; ++k) add(std::string(kExplosionNames[size_t(k)]), 5);
    // Pairs of table position and count: {14, 55} asks for 55 copies of "spark".
    for (auto [k, n] :
         {std::pair{8, 5}, {9, 5}, {13, 15}, {11, 10}, {12, 5}, {10, 5}, {14, 55}, {15, 5}})
        add(std::string(kBonusNames[size_t(k)]), n);
    // Indexed like kBombNames, for positions 0 to 10; the two must stay in step.
    constexpr std::array<int, 11> bombFill = {5, 5, 5, 10, 5, 10, 5, 10, 5, 5, 5};
    for (int k = 0; k <= 10; ++k) add(std::string(kBombNames[size_t(k)]), bombFill[size_t(k)]);
    for (int k : {2, 5, 1, 4, 3, 6}) add(std::string(kTrashNames[size_t(k)]), 15);
    constexpr std::array<int, 6> lateBombFill = {10, 10, 20, 20, 20, 25};
    // The counts start at 0 while the names start at 11, hence the shift: "Ice" at 16 takes
    // lateBombFill[5], which is 25.
    for (int k = 11; k <= 16; ++k)
        add(std::string(kBombNames[size_t(k)]), lateBombFill[size_t(k - 11)]);
    // The leading 0 only keeps the counts aligned with kScrapNames, whose first entry is empty;
    // the loop starts at 1, so "scraps_Barrel" at 3 gets 30.
    constexpr std::array<int, 10> scrapFill = {0, 10, 2, 30, 10, 15, 10, 10, 10, 10};
    for (int k = 1; k <= 9; ++k) add(std::string(kScrapNames[size_t(k)]), scrapFill[size_t(k)]);
    return t;
}

// The fill's templates are parsed in the background from the game's start, so that a race's
// set-up finds them ready.
const bool prefetching = [] {
    // Static initialisation only registers the callback. The table is built and the engine used
    // when the app runs its set-up, and the counts are ignored because only the templates are
    // loaded ahead.
    zx::App::addSetup([](zx::App& app) {
        std::vector<std::string> names;
        for (auto& [name, count] : fillTable()) names.push_back(name);
        app.engine().system<zx::Resources>().prefetchTemplates(names);
    });
    return true;
}();

}  // namespace

void Pool::fields(zx::Fields& f) {
    PoolBase::fields(f);
    f("init", init)("isCached", isCached)("defaultLayer", defaultLayer);
}

// Does not register the pool; instance() does that on first use, so exists() can be false while a
// placed pool is already awake. The statics are reset at shutdown because they outlive the
// engine's objects.
void Pool::awake() {
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        SCALESCRAPS = false;
    });
}

void Pool::onDestroy() {
    // Destroying a pool that is not the registered one must leave the registered one reachable.
    if (instance_ == this) instance_ = nullptr;
}

// Looks in three places: the pointer already held, a pool placed in a scene, then a new object in
// the active scene or, without one, the persistent scene.
Pool& Pool::instance() {
    if (instance_) return *instance_;
    if (Pool* placed = zx::engine().scenes().findComponent<Pool>(true)) {
        instance_ = placed;
        // Sends the next Init to the serialized list instead of the fill table, provided init is
        // not set yet.
        placed->isCached = true;
        return *placed;
    }
    zx::Scene* scene = zx::engine().scenes().active();
    zx::Object& o =
        scene ? scene->create("Pool") : zx::engine().scenes().persistent().create("Pool");
    Pool& pool = o.add<Pool>();
    instance_ = &pool;
    // Add refuses to work without a root object, so the new pool gets its own object as root here.
    pool.CreatePool(o);
    return pool;
}

void Pool::update() {
    if (SCALESCRAPS) return;
    auto& input = zx::engine().system<zx::Input>();
    // The three keys must be down together. Once on, the switch stays on until shutdown, and the
    // early return above skips the key checks.
    if (input.key("I") && input.key("O") && input.key("P")) SCALESCRAPS = true;
}

// Takes one of two routes and then sets init, which makes further calls return at once. A cached
// pool takes its copies over from poolList; otherwise the table is added entry by entry.
void Pool::Init() {
    if (isCached && !init) {
        ReadFromSerializedList();
        init = true;
    }
    if (init) return;
    // A pool that did not come through the creating branch of instance() may have no root yet.
    if (!poolObject) CreatePool(object());
    for (auto& [name, count] : fillTable()) Add(name, count);
    init = true;
    CopyToSerializedList();
}

// Unlike most of the other kinds, a bullet value outside the table gives an empty name without a
// log line.
std::string Pool::Name(Bullets kind) {
    return lookup(kBulletNames, int(kind));
}

std::string Pool::Name(Particle kind) {
    switch (kind) {
        case Particle::RocketSmoke:
            return "Sole_Smoke_Rocket";
        case Particle::ZeppelinBombExplosion:
            return "Explosion";
    }
    return {};
}

std::string Pool::Name(Explosion kind) {
    return checkedName(kExplosionNames, int(kind), int(Explosion::none));
}

std::string Pool::Name(Bombs kind) {
    // Bombs pass -1 because this table has no entry set aside for none; position 0 is a real bomb.
    return checkedName(kBombNames, int(kind), -1);
}

std::string Pool::Name(Bonus kind) {
    return checkedName(kBonusNames, int(kind), int(Bonus::none));
}

std::string Pool::Name(Trash kind) {
    return checkedName(kTrashNames, int(kind), int(Trash::none));
}

std::string Pool::Name(Scraps kind) {
    // Returns before checkedName, so asking for no debris is silent, whereas none logs a warning
    // for explosions, bonuses and trash.
    if (kind == Scraps::none) return {};
    return checkedName(kScrapNames, int(kind), -1);
}

// The type of kind selects the Name overload, and the type of where selects between placing at a
// point and following an object.
template <class Kind, class Where>
zx::Object* Pool::spawn(Kind kind, Where&& where, std::string_view layer) {
    const std::string name = Name(kind);
    // Leaving here keeps a kind without a template from creating a pool through instance().
    if (name.empty()) return nullptr;
    zx::Object* o = instance().spawnAtPoint(name, where);
    if (o) SetParticleSystemSortingLayer(o, layer);
    return o;
}

zx::Object* Pool::Animate(Explosion kind, zx::Vec2 position, std::string_view layer) {
    return spawn(kind, position, layer);
}

// Takes the template name as given, so the tables and their warnings are bypassed. A name the pool
// does not hold returns null.
zx::Object* Pool::Animate(std::string_view templateName, zx::Vec2 position,
                          std::string_view layer) {
    zx::Object* o = instance().spawnAtPoint(templateName, position);
    if (o) SetParticleSystemSortingLayer(o, layer);
    return o;
}

zx::Object* Pool::Animate(Trash kind, zx::Vec2 position, std::string_view layer) {
    return spawn(kind, position, layer);
}

zx::Object* Pool::Animate(Bombs kind, zx::Vec2 position, std::string_view layer) {
    return spawn(kind, position, layer);
}

zx::Object* Pool::Animate(Explosion kind, zx::Object& follow, std::string_view layer) {
    return spawn(kind, follow, layer);
}

zx::Object* Pool::Animate(Bonus kind, zx::Object& follow, std::string_view layer) {
    return spawn(kind, follow, layer);
}

// The object's own renderer decides: without one, nothing changes, even on children. The early
// exit compares the layer as passed, so an empty one goes on to be resolved to the default.
void Pool::SetParticleSystemSortingLayer(zx::Object* g, std::string_view layer) {
    if (!g) return;
    auto* own = g->get<zx::Renderer>();
    if (!own || own->sortingLayer == layer) return;
    // Reads instance_ directly rather than calling instance(), so that setting a layer does not
    // create a pool. Without a pool the name falls back to "Particles".
    const std::string target =
        layer.empty() ? (instance_ ? instance_->defaultLayer : std::string("Particles"))
                      : std::string(layer);
    for (zx::Renderer* r : g->getAllInChildren<zx::Renderer>(true)) r->sortingLayer = target;
}

void Pool::ClearAll() {
    // Counts down so that the remaining indices stay valid even if a destroyed child leaves the
    // list at once.
    if (poolObject)
        for (int i = poolObject->childCount() - 1; i >= 0; --i) poolObject->child(i).destroy();
    init = false;
    // With both flags down and poolList emptied, the next Init takes the fill-table route.
    isCached = false;
    objects.clear();
    poolList.clear();
}

void Pool::ReCacheAll() {
    CreatePool(object());
    Init();
    // Lets a later Init run again instead of returning early; isCached then decides between the
    // serialized list and the table.
    init = false;
}

void ParticlesLayer::onStart() {
    // Names the layer explicitly, so the result does not depend on a pool or its defaultLayer.
    Pool::SetParticleSystemSortingLayer(&object(), "Particles");
}

ZX_COMPONENT(Pool);
ZX_COMPONENT(ParticlesLayer);

}  // namespace game
