/*
 * Each frame, compares its car number with the carousel's current page and, on a match, fills the
 * three bars from the stats table at the car's saved upgrade levels. The carousel changes its page
 * as a glide begins, so the bars switch then and not on arrival.
 */
#include "garage/lab/stats_controller.h"

#include "car/config/config_for_stats.h"
#include "core/save/progress.h"
#include "garage/lab/shop_car_scroller.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace game {

ZX_COMPONENT(StatsController);

namespace {

/// Fills a bar for an upgrade level 0 to 3; a level outside them leaves the bar as it is.
void fill(const zx::Ref<zx::Image>& bar, const ConfigForStats::Bar& values, int level) {
    if (!bar || level < 0 || level > 3) return;
    // A table value of 7 fills 0.7 of the bar.
    bar->fillAmount = values.at(level) / StatsController::kFullBar;
}

}  // namespace

void StatsController::fields(zx::Fields& f) {
    f("number", number)("fillSpeed", fillSpeed)("fillArmor", fillArmor)("fillTurbo", fillTurbo)(
        "SCS", SCS)("Anim", Anim);
}

void StatsController::update() {
    if (!SCS) return;
    if (number != SCS->currentPage) {
        if (Anim) Anim->setBool("is_ON", false);
        return;
    }
    auto& cars = Progress::shop().carData.Cars.list;
    const auto& table = ConfigForStats::instance().Cars.cars;
    // The number indexes both the save and the stats table, so it must lie within both.
    if (number < 0 || number >= int(cars.size()) || number >= int(table.size())) return;
    const save::Shop::CarShop& car = cars[size_t(number)];
    const ConfigForStats::stats& stats = table[size_t(number)];
    fill(fillSpeed, stats.speed, car.engineLevel);
    fill(fillArmor, stats.armor, car.armorLevel);
    fill(fillTurbo, stats.turbo, car.turboLevel);
    if (Anim) Anim->setBool("is_ON", true);
}

}  // namespace game
