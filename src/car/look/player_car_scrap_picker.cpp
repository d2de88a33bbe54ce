/*
 * Builds the player's wreck each time the object is enabled. It reads the gadget flags and part
 * types from the player's CarHolder, shows the matching debris, and gathers the children of each
 * shown part into one list for Pool::ScrapPlayerCar. The list holds plain pointers, which do not
 * keep the pieces alive.
 */
#include "car/look/player_car_scrap_picker.h"

#include "car/car2d_controller.h"
#include "car/car_race_link.h"
#include "car/look/car_holder.h"
#include "core/pool/pool.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::PlayerCarScrapPicker, "PlayerCarScrapPicker", PlayerCarScrapPicker);

namespace game {

void PlayerCarScrapPicker::fields(zx::Fields& f) {
    f("SharedScraps", SharedScraps)("Chassies", Chassies)("Guns", Guns)("Turbos", Turbos)(
        "Engines", Engines)("Magnet", Magnet)("Recharger", Recharger)("Refiller", Refiller)("Ram",
                                                                                            Ram);
}

// Takes direct children only, and moves each to its parent's origin, wherever it was left before.
void PlayerCarScrapPicker::join(zx::Object& part) {
    for (int i = 0; i < part.childCount(); ++i) {
        zx::Object& piece = part.child(i);
        piece.setLocalPosition({0.0f, 0.0f});
        pieces_.push_back(&piece);
    }
}

// The entry at the car's index, clamped into the list, shows; every other one hides.
void PlayerCarScrapPicker::pick(std::vector<zx::Ref<zx::Object>>& list, int index) {
    // Besides having nothing to show, an empty list would give std::clamp an upper bound of -1,
    // below its lower one, which is undefined.
    if (list.empty()) return;
    const int chosen = std::clamp(index, 0, int(list.size()) - 1);
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)]) list[size_t(i)]->setActive(i == chosen);
    // The chosen slot may be unset; the others are hidden all the same and no pieces join.
    if (list[size_t(chosen)]) join(*list[size_t(chosen)]);
}

Car2DController* PlayerCarScrapPicker::playerCar() {
    const CarRaceLink& link = CarRaceLink::current();
    return link.playerCar ? link.playerCar() : nullptr;
}

void PlayerCarScrapPicker::onEnable() {
    Car2DController* player = playerCar();
    CarHolder* holder = player ? player->carHolder.get() : nullptr;
    // Leaving here keeps the previous list and starts no burst.
    if (!holder) return;
    pieces_.clear();
    // Has to be read before the local position is reset below, or the burst would start at the
    // parent's origin instead.
    const zx::Vec2 at = object().position();
    if (SharedScraps) join(*SharedScraps);
    const std::pair<zx::Ref<zx::Object>*, bool> gadgets[] = {{&Magnet, holder->HasMagnet},
                                                             {&Ram, holder->HasRam},
                                                             {&Recharger, holder->HasRecharger},
                                                             {&Refiller, holder->HasRefiller}};
    for (auto [part, shown] : gadgets) {
        if (!*part) continue;
        (*part)->setActive(shown);
        if (shown) join(**part);
    }
    // The holder's numbers are used as indices directly, so these lists must follow its numbering.
    pick(Guns, holder->GunType);
    pick(Chassies, holder->ChassieType);
    pick(Turbos, holder->TurboType);
    pick(Engines, holder->EngineType);
    object().setLocalPosition({0.0f, 0.0f});
    Pool::ScrapPlayerCar(at, pieces_);
}

}  // namespace game
