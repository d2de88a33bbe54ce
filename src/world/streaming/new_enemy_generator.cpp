/*
 * Streams enemy cars through two stacks, one for cars met ahead and one for cars that come from
 * behind. Init fills the stacks, onEnable rebuilds them without the cars that markers hold, and
 * firstRun hides every car and reads the reaches before it lets stream work. From then on stream
 * releases cars and queues strays, while the DropCars coroutine empties that queue. Each release
 * also passes through buffQueue, which decides when an older car is weakened.
 */
#include "world/streaming/new_enemy_generator.h"

#include "car/modules/barrel.h"
#include "car/modules/health_module.h"
#include "core/config/physics_settings.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_markers.h"
#include "objects/setup/level_setup.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
constexpr zx::Vec2 kDropVelocity{7, -5};
constexpr float kDropProbeRise = 10, kDropProbeLength = 20, kDropAboveGround = 2;
}  // namespace

Car2DAIController* EnemiesDictionary::get(const zx::Object& go) const {
    for (const Pair& p : pairs)
        if (p.go.get() == &go) return p.car.get();
    // Also null when a pair exists but its controller is gone; controllerOf then asks the object
    // itself.
    return nullptr;
}

void EnemiesDictionary::set(zx::Object& go, Car2DAIController* car) {
    for (Pair& p : pairs)
        if (p.go.get() == &go) {
            // Replacing in place keeps one pair for each car object.
            p.car = car;
            return;
        }
    pairs.push_back({go, car});
}

void NewEnemyGenerator::fields(zx::Fields& f) {
    NewLevelGeneratorItem::fields(f);
    // The mask is bound as an int, so it goes through a local copy and is written back in case the
    // binding changed it.
    int mask = int(layerMask);
    f("enemiesDictionary", enemiesDictionary.pairs)("layerMask", mask);
    layerMask = zx::LayerMask(mask);
}

Car2DAIController* NewEnemyGenerator::controllerOf(zx::Object& car) {
    if (Car2DAIController* c = enemiesDictionary.get(car)) return c;
    return car.get<Car2DAIController>();
}

void NewEnemyGenerator::placeOnStacks() {
    sortByX();
    // Walked from the end, so the car that sorts first within its group is pushed last. Cars whose
    // constructor says isAhead go to leftStack, which stream releases from behind the camera.
    for (auto it = allItems.rbegin(); it != allItems.rend(); ++it) {
        const Car2DAIController* c = controllerOf(**it);
        const bool ahead = c && c->constructor && c->constructor->isAhead;
        (ahead ? leftStack : rightStack).Push(**it);
    }
}

void NewEnemyGenerator::Init(std::vector<zx::Ref<zx::Object>> list, float distance) {
    activeItems.clear();
    leftStack.Clear();
    rightStack.Clear();
    enemiesDictionary.clear();
    allItems = std::move(list);
    // The dictionary must be filled before placeOnStacks, which looks up each controller to choose
    // a stack.
    for (auto& car : allItems)
        if (car) enemiesDictionary.set(*car, car->get<Car2DAIController>());
    // Holds only until firstRun replaces it with the value from PhysicsSettings.
    distanceToActivate = distance;
    placeOnStacks();
}

void NewEnemyGenerator::onStart() {
    EnemyOrdersFixer::FixOrders(allItems);
}

void NewEnemyGenerator::onEnable() {
    // Cars that a marker holds back stay out of the stream until the marker hands them in.
    for (MarkerSpawnEnemies* marker : zx::engine().scenes().findComponents<MarkerSpawnEnemies>())
        for (const zx::Ref<Car2DAIController>& ai : marker->ais) {
            if (!ai) continue;
            zx::Object* held = &ai->object();
            held->setActive(false);
            std::erase_if(allItems,
                          [held](const zx::Ref<zx::Object>& o) { return o.get() == held; });
        }
    // The stacks may still contain the held cars from Init, so they are rebuilt from the shortened
    // list.
    leftStack.Clear();
    rightStack.Clear();
    placeOnStacks();
    start(firstRun());
}

zx::Routine NewEnemyGenerator::firstRun() {
    co_await zx::nextFrame();
    // Keeps stream idle until the cars are hidden and the reaches are set. Without a main camera
    // it stays false and nothing is streamed.
    isActivated = false;
    for (auto& car : allItems)
        if (car) {
            car->setActive(false);
            drop[car.get()] = false;
        }
    dropQueue.clear();
    zx::Camera* main = zx::Camera::main();
    if (!main) co_return;
    main->object().setPosition({0, 0});
    co_await zx::nextFrame();
    cam = zx::Camera::main();
    const PhysicsSettings& tuning = PhysicsSettings::instance();
    distanceToActivate = tuning.enemiesGenerator;
    distanceToActivateBack = tuning.enemiesGeneratorBack;
    isActivated = true;
    start(DropCars());
}

void NewEnemyGenerator::released(zx::Object& car) {
    buffQueue.emplace_back(car);
    CheckQueue();
}

void NewEnemyGenerator::queueDrop(zx::Object& car) {
    // A car that joined after Init has no pair yet, so its controller is recorded here.
    if (!enemiesDictionary.get(car))
        if (auto* c = car.get<Car2DAIController>()) enemiesDictionary.set(car, c);
    // A place that no enemy car fills yet is left where it stands.
    const Car2DAIController* c = controllerOf(car);
    if (!c || c->Sleep) return;
    // The lookup creates a false entry for a new car. The flag matters because stream asks again
    // every frame while the car is outside the window.
    bool& waiting = drop[&car];
    if (waiting) return;
    waiting = true;
    dropQueue.emplace_back(car);
}

void NewEnemyGenerator::stream() {
    if (!isActivated || !RaceLogic::gameIsInited || !releaseAhead()) return;
    // Behind, a car comes once the camera has passed it by the reach behind.
    while (leftStack.Count() > 0 && xOf(leftStack.Peek()) <= cameraX() - distanceToActivateBack)
        release(leftStack);
    // Cars that play destroyed leave the list; dead ones are never dropped.
    std::erase_if(activeItems, [](const zx::Ref<zx::Object>& o) { return !o; });
    for (auto& car : std::vector(activeItems)) {
        // With the camera at 200 and both reaches at 50, cars from 150 to 250 are left alone and
        // the others are queued.
        if (xOf(car) < cameraX() - distanceToActivateBack) queueDrop(*car);
        if (xOf(car) > cameraX() + distanceToActivate) queueDrop(*car);
    }
}

void NewEnemyGenerator::CheckQueue() {
    // The sixth release pushes out the first car, the seventh the second. One removal for each
    // release is enough to keep five in the queue.
    if (int(buffQueue.size()) <= kStrongCars) return;
    zx::Ref<zx::Object> oldest = buffQueue.front();
    buffQueue.erase(buffQueue.begin());
    Car2DAIController* ai = oldest ? controllerOf(*oldest) : nullptr;
    if (!ai) return;
    std::string name = ai->object().name();
    // Lower case lets "Enemy" match as well. The unsigned char parameter is needed because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    if (name.find("enemy") != std::string::npos) start(DebuffEnemy(ai));
}

zx::Routine NewEnemyGenerator::DebuffEnemy(zx::Ref<Car2DAIController> ai) {
    co_await zx::nextFrame();
    // The car can be destroyed during the frame just waited.
    if (!ai) co_return;
    const MissionsConfig& config = MissionsConfig::instance();
    Barrel& health = ai->HealthModule().gauge();
    // A maximum of 100 with a debuff of 0.5 becomes 50, and the current value is set to the same
    // 50, whatever damage the car had taken.
    const float weak = health.MaxValue * config.AiHealthDebuff;
    health.MaxValue = weak;
    health.setValue(weak);
    ai->EatDamage *= config.AiDamageDebuff;
}

zx::Routine NewEnemyGenerator::DropCars() {
    while (true) {
        if (dropQueue.empty()) {
            co_await zx::nextFrame();
            continue;
        }
        zx::Ref<zx::Object> car = dropQueue.front();
        // Inactive cars are unmarked and leave the queue without the wait, so they do not delay
        // the next drop.
        if (car && car->activeInHierarchy()) {
            co_await zx::seconds(kDropInterval);
            // A car destroyed during the wait is let go, never dropped.
            if (car) {
                // Cleared before the drop so that the car can be queued again if it strays later.
                drop[car.get()] = false;
                DropCar(*car);
            }
        } else if (car) {
            drop[car.get()] = false;
        }
        // firstRun may have cleared the queue during the wait, so the front is removed only if it
        // is still this car.
        if (!dropQueue.empty() && dropQueue.front() == car) dropQueue.pop_front();
        co_await zx::nextFrame();
    }
}

void NewEnemyGenerator::DropCar(zx::Object& item) {
    if (!cam) return;
    // One unit inside the edge: camera at 200 and reach 50 give x = 151, which stream does not
    // count as left behind.
    item.setPosition({cameraX() - distanceToActivateBack + 1, cam->object().position().y});
    if (auto* body = item.get<zx::Body>()) body->setVelocity(kDropVelocity);
    const zx::Vec2 at = item.position();
    // The ray starts 10 above the camera's height and ends 10 below it. On a hit the car is set 2
    // above the ground; on a miss it stays at the camera's height.
    if (auto hit = zx::PhysicsWorld::current().raycast(at + zx::Vec2{0, kDropProbeRise}, {0, -1},
                                                       kDropProbeLength, layerMask))
        item.setPosition({at.x, hit->point.y + kDropAboveGround});
}

ZX_COMPONENT(NewEnemyGenerator);

}  // namespace game
