/*
 * Matches the names of the race's enemies against four burrito names, switches on the dish list
 * with the same index, and later drops the dishes with physics and hangs them back on their
 * holders. The two handlers only start routines, which then run across several frames. The
 * routines share qwe as a latch: show() sets it when it picks a dish and release() clears it at
 * its very end, so no second dish is picked in between. The dish lists, telo and anim are matched
 * by slot index.
 */
#include "car/eating/food_in_head.h"

#include "car/car2d_controller.h"
#include "car/modules/power_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <array>
#include <string_view>

namespace game {

namespace {

/// The burrito names, in the order of `FoodInHead::dishes`.
constexpr std::array<std::string_view, 4> kBurritos = {
    "enemy_07_BuritoCar_chili", "enemy_07_BuritoCar_ketchup", "enemy_07_BuritoCar_mustard",
    "enemy_07_BuritoCar_wasbi"};

/// The round of a falling dish, in its own units.
constexpr float kDishRadius = 0.5f;

}  // namespace

void FoodInHead::fields(zx::Fields& f) {
    f("Gamburger", Gamburger)("HotDog", HotDog)("Tako", Tako)("Sushi", Sushi)("telo", telo)(
        "guns", guns)("anim", anim)("qwe", qwe);
}

void FoodInHead::handlers(zx::Handlers& h) {
    h("FOOOOD", [this] { FOOOOD(); })("stop", [this] { stop(); });
}

// Callers dereference the result unchecked, which holds because they loop over the size of
// kBurritos: a fifth name there needs a case here too.
std::vector<zx::Ref<zx::Object>>* FoodInHead::dishes(int kind) {
    switch (kind) {
        case 0:
            return &Tako;
        case 1:
            return &Gamburger;
        case 2:
            return &HotDog;
        case 3:
            return &Sushi;
        default:
            return nullptr;
    }
}

void FoodInHead::FOOOOD() {
    start(show());
}

void FoodInHead::stop() {
    start(release());
}

// Guns and turbo go off before the search and whatever it finds; release() is what brings them
// back.
zx::Routine FoodInHead::show() {
    Car2DController* car = object().getInParent<Car2DController>();
    if (car) car->turboUse = false;
    if (guns) guns->setActive(false);
    if (car) car->TurboModule().setModuleEnabled(false);
    if (RaceLogic::HasInstance()) {
        for (const zx::Ref<Car2DAIController>& ai : RaceLogic::instance().Ais()) {
            // The break after a match leaves only the loop over names, so this test ends the walk
            // over the enemies, and skips it entirely while a dish is already out.
            if (qwe) break;
            if (!ai) continue;
            const std::string& name = ai->object().name();
            for (int kind = 0; kind < int(kBurritos.size()); ++kind) {
                if (name.find(kBurritos[size_t(kind)]) == std::string::npos) continue;
                for (size_t i = 0; i < Gamburger.size(); ++i) {
                    if (i < anim.size() && anim[i]) anim[i]->play();
                    // All four lists are visited so that the slot's other dishes go off as the
                    // chosen one comes on: a mustard burrito is kind 2, so HotDog[i] is shown and
                    // Tako[i], Gamburger[i] and Sushi[i] are hidden.
                    for (int other = 0; other < int(kBurritos.size()); ++other) {
                        std::vector<zx::Ref<zx::Object>>& list = *dishes(other);
                        if (i < list.size() && list[i]) list[i]->setActive(other == kind);
                    }
                }
                qwe = true;
                break;
            }
        }
    }
    // Clearing turboUse again one frame later also drops a value set after the first clearing.
    co_await zx::nextFrame();
    if (car) car->turboUse = false;
}

zx::Routine FoodInHead::release() {
    co_await zx::seconds(1.0);
    for (int kind = 0; kind < int(kBurritos.size()); ++kind)
        for (const zx::Ref<zx::Object>& dish : *dishes(kind)) {
            if (!dish) continue;
            // It tumbles off the roof and lands on the ground, passing through the car.
            dish->setParent(nullptr);
            dish->getOrAdd<zx::Body>();
            dish->getOrAdd<zx::CircleCollider>().setRadius(kDishRadius);
        }
    co_await zx::seconds(3.0);
    for (int kind = 0; kind < int(kBurritos.size()); ++kind) {
        std::vector<zx::Ref<zx::Object>>& list = *dishes(kind);
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            zx::Object& dish = *list[i];
            dish.setActive(false);
            // Body and collider exist only for the fall; left on, they would keep the dish in the
            // physics simulation the next time it is shown.
            if (zx::Body* body = dish.get<zx::Body>()) body->destroy();
            if (auto* shape = dish.get<zx::CircleCollider>()) shape->destroy();
            if (i < telo.size() && telo[i]) dish.setParent(telo[i].get(), false);
            // Written after the parent is set, because the pose is relative to the holder: one
            // unit up, unrotated, scale kept.
            dish.setLocal({0.0f, 1.0f}, 0.0f, dish.localScale());
        }
    }
    // Reached about four seconds after stop(): one before the drop and three of falling.
    qwe = false;
    // The car gets its guns and turbo back once the dish is gone.
    if (guns) guns->setActive(true);
    if (Car2DController* car = object().getInParent<Car2DController>())
        car->TurboModule().setModuleEnabled(true);
}

ZX_COMPONENT(FoodInHead);

}  // namespace game
