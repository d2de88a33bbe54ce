// The race controller's part in the race boss's encounter: the boss made and kept off at the
// race's start, and dropped beside the player's car when the encounter begins.
#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/car2d_constructor.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_car_info_fields.h"

namespace game {
namespace {

constexpr const char* kBossTemplate = "miniBOS_06_omNomNom";
constexpr zx::Vec2 kDropAbove{5, 5};  ///< Ahead of and above the player's car, units.
constexpr float kGroundRay = 100;

/// The burritos stop and die without reward, one after another, 5 seconds after each stops.
zx::Routine stopBurritos(std::vector<zx::Ref<Car2DAIController>> cars) {
    for (const auto& ai : cars) {
        if (!ai || ai->object().name().find("enemy_07") == std::string::npos) continue;
        ai->StopAndDie = true;
        ai->setEnabled(false);
        co_await zx::seconds(5.0);
        if (ai && ai->StopAndDie && ai->object().activeInHierarchy()) ai->Death(false);
    }
}

}  // namespace

void RaceLogic::InitOmNomNom() {
    auto& resources = zx::engine().system<zx::Resources>();
    if (!resources.hasTemplate(kBossTemplate)) return;
    zx::Scene* scene = zx::engine().scenes().active();
    if (!scene) return;
    // Made under a switched-off holder, so that it registers with the race only when the
    // encounter switches it on.
    zx::Object& holder = scene->create("_OnNomNomHolder");
    holder.setActive(false);
    zx::Object* boss = resources.instantiate(kBossTemplate, &holder);
    if (!boss) {
        holder.destroy();
        return;
    }
    boss->setName("OnNomNom");
    boss->setActive(false);
    boss->setParent(zx::engine().scenes().find("Enemies", true), false);
    holder.destroy();
    OnnomnomCont = zx::Ref<Car2DAIController>(boss->get<Car2DAIController>());
    if (auto* constructor = boss->get<Car2DConstructor>()) {
        constructor->isCar = false;
        constructor->carType = 0;
    }
}

void RaceLogic::OnOmNomNom() {
    start(stopBurritos(Ais()));
    emptyEatBar();
    if (!OnnomnomCont || !car) return;
    zx::Object& boss = OnnomnomCont->object();
    const zx::Vec2 above = car->object().position() + kDropAbove;
    boss.setPosition(above);
    boss.setActive(true);
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    if (auto hit = physics.raycast(above, {0, -1}, kGroundRay, physics.mask({"Ground"})))
        boss.setPosition({above.x, hit->point.y + 1});
}

}  // namespace game
