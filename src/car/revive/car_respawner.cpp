/*
 * Revives the car by moving it, switching all its parts to a shield layer and killing ordinary
 * enemies nearby. Everything rests on one map of original layers: CheckLayers fills it before any
 * move, moveParts overwrites the live layers, and ReturnToNormalState restores them from the map.
 * After a revive, fixedUpdate counts the protection down and then restores the layers if nothing
 * overlaps the car. A layer change for a boss uses the same map but cancels that countdown.
 */
#include "car/revive/car_respawner.h"

#include "car/car2d_controller.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/parts/wheel_car_keeper.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "services/analytics/analytics_manager.h"
#include "world/streaming/new_level_generator.h"
#include "world/streaming/new_level_generator_item.h"

#include <algorithm>
#include <limits>

namespace game {

ZX_COMPONENT(CarRespawner);

namespace {

constexpr float kOverlapRadius = 1.5f;
constexpr float kLayerSeconds = 10.0f;
/// Ordinary enemy cars this close to the revived car are taken off the road.
constexpr float kClearRadius = 3.0f;

int layerNamed(std::string_view name) {
    return zx::PhysicsWorld::current().layers().index(name);
}

// A layer that is not found yields an empty mask, since shifting by a negative number is
// undefined. Index 3 gives 8.
zx::LayerMask maskOf(std::string_view name) {
    const int layer = layerNamed(name);
    return layer < 0 ? 0 : zx::LayerMask(1) << layer;
}

}  // namespace

void CarRespawner::CheckLayers() {
    // A part already in the map keeps its first entry. Recording it again while the car is
    // shielded would store the shield layer as the original, and the car could never get back.
    object().forEachInTree([this](zx::Object& part) {
        if (!startLayers_.contains(&part))
            startLayers_[&part] = {zx::Ref<zx::Object>(&part), part.layer()};
    });
    sprites_.clear();
    for (zx::SpriteRenderer* sprite : object().getAllInChildren<zx::SpriteRenderer>(true))
        sprites_.emplace_back(sprite);
    protecting_ = false;
}

void CarRespawner::moveParts(int layer) {
    // An unknown layer name leaves the parts where they are.
    if (layer < 0) return;
    for (auto& [key, entry] : startLayers_)
        if (entry.first) entry.first->setLayer(layer);
}

void CarRespawner::changeLayer(std::string_view layerName) {
    layerCast = maskOf("Objects");
    // This also stops a running protection countdown, which would otherwise put the layers back
    // while the car is held.
    CheckLayers();
    moveParts(layerNamed(layerName));
    ct = kLayerSeconds;
    changedLayer = true;
}

void CarRespawner::ReturnToNormalState() {
    // Does nothing unless a change is pending. The map is kept afterwards, so the next change
    // starts from the same originals.
    if (!changedLayer) return;
    for (auto& [key, entry] : startLayers_)
        if (entry.first) entry.first->setLayer(entry.second);
    changedLayer = false;
}

bool CarRespawner::AnyCollisionWithCar() const {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return false;
    const Car2DController& car = *RaceLogic::instance().car;
    // A car in water reports no contact, so water alone never delays the return of its layers.
    if (car.InWater) return false;
    auto hits = zx::PhysicsWorld::current().overlapCircle(car.object().position(), kOverlapRadius,
                                                          layerCast);
    return !hits.empty();
}

void CarRespawner::Respawn() {
    const int arena = Progress::shop().ArenaNumber;
    if (Progress::shop().arena && arena >= 1 && arena <= 3) {
        const EventAction actions[] = {EventAction::arena1, EventAction::arena2,
                                       EventAction::arena3};
        AnalyticsManager::LogEvent(EventCategory::arena, actions[arena - 1], "revive");
    }
    if (RaceLogic::HasInstance()) RaceLogic::instance().InMarkerDeath = false;
    // Has to precede both moveParts, so that the original layers are known, and the setting of
    // protecting_ below, which this call clears.
    CheckLayers();
    placeAboveGround();
    if (zx::Camera* camera = zx::Camera::main())
        if (auto* follow = camera->object().getInParent<zx::FollowCamera>()) {
            follow->removeAllTargets();
            follow->addTarget(object());
        }
    // From here on the overlap test looks for enemy cars, so the shield is not dropped while one
    // is touching the revived car.
    layerCast = maskOf("EnemyCar");
    dt = timeToCanAppear;
    ct = kLayerSeconds;
    moveParts(layerNamed("CarRespawn"));
    changedLayer = true;
    const zx::Vec2 at = object().position();
    object().setPosition({at.x, at.y + 0.5f});
    object().setActive(true);
    protecting_ = true;
    // Comes last because the circle is centred on the car's final position.
    clearEnemiesAround();
}

void CarRespawner::clearEnemiesAround() {
    std::vector<zx::Ref<Car2DAIController>> near;
    for (const zx::Ref<zx::Collider>& hit : zx::PhysicsWorld::current().overlapCircle(
             object().position(), kClearRadius, maskOf("EnemyCar"))) {
        if (!hit) continue;
        // A collider may belong to an enemy through a keeper that points at its controller;
        // without one, the controller is looked up among the collider's parents.
        const WheelCarKeeper* keeper = hit->object().getInParent<WheelCarKeeper>();
        Car2DAIController* enemy = keeper && keeper->aiController
                                       ? keeper->aiController.get()
                                       : hit->object().getInParent<Car2DAIController>();
        if (!enemy || enemy->object().name().find("BOS") != std::string::npos) continue;
        if (std::ranges::find(near, enemy, [](const auto& e) { return e.get(); }) == near.end())
            near.emplace_back(*enemy);
    }
    // A car is listed once, however many of its parts touch the circle.
    for (const zx::Ref<Car2DAIController>& enemy : near)
        if (enemy && enemy->object().activeInHierarchy()) enemy->Death(false);
}

void CarRespawner::placeAboveGround() {
    const zx::Vec2 at = object().position();
    zx::Vec2 spot = {at.x, at.y};
    // Used when there is no ground piece to go by: 5 ahead of and 20 above the place where the car
    // was.
    zx::Vec2 lift = {5, 20};
    NewLevelGenerator* level = zx::engine().scenes().findComponent<NewLevelGenerator>(true);
    if (level && level->groundGenerator) {
        std::vector<zx::Ref<zx::Object>>& pieces = level->groundGenerator->activeItems;
        // Null entries must go first, as the sort and the search below dereference every piece.
        // Both steps change the generator's own list, not a copy.
        std::erase_if(pieces, [](const zx::Ref<zx::Object>& p) { return !p; });
        std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
            return a->position().x < b->position().x;
        });
        const zx::Object* best = nullptr;
        // Pieces from 5 units behind the car onward qualify, with no limit ahead: for a car at x
        // 10 a piece at 6 counts and one at 4 does not. Among equally high pieces the one with the
        // smallest x wins, thanks to the sort. A best piece at (12, 3) puts the car at (17, 18),
        // and Respawn adds another 0.5.
        for (const zx::Ref<zx::Object>& piece : pieces)
            if (piece->position().x > at.x - 5 &&
                (!best || piece->position().y > best->position().y))
                best = piece.get();
        if (best) {
            spot = best->position();
            lift = {5, 15};
        }
    }
    object().setPosition(spot + lift);
}

void CarRespawner::fixedUpdate() {
    if (!protecting_ || dt < 0) return;
    dt -= zx::engine().time().fixedDeltaTime();
    // The countdown ends on the step that takes it below 0, for example from 0.01 to -0.01 with a
    // step of 0.02.
    if (dt >= 0) return;
    protecting_ = false;
    // Tested once per countdown. If something overlaps the car, its parts stay on the shield layer
    // and changedLayer stays set, so a later ReturnToNormalState can still restore them.
    if (!AnyCollisionWithCar()) ReturnToNormalState();
}

}  // namespace game
