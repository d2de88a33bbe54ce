/*
 * Gives the achievement records as one list, stores them with their counters, and works out totals
 * for them. The box and upgrade totals are not kept in this section: they are counted afresh on
 * each call from the level and shop sections of the shared Progress object.
 */
#include "core/save/achievements.h"

#include "core/save/progress.h"
#include "core/save/settings.h"

#include <algorithm>

namespace game::save {

// The pointers lead into this very object, so they must not outlive it, and a copy of the section
// needs a list of its own. The order matches that of fields().
std::vector<AchievementItem*> Achievements::items() {
    return {&Crusher,         &Destroyer,  &Tornado,        &Strongman,       &Valiant,
            &Unstoppable,     &Decuman,    &ArchiverKiller, &CompactorKiller, &ChewerKiller,
            &HarvesterKiller, &RoadRoller, &Bulldozer,      &Exterminator,    &Magnat,
            &Tycoon,          &Richman,    &Explorer,       &Prudent,         &Mechanic,
            &Flipper,         &SuperStar,  &Enthusiast,     &Donotpress,      &Pusher,
            &Perfectionist,   &Volt,       &Protector,      &Bomber,          &Rocketeer};
}

int Achievements::getTotalDaysInGame() {
    return countDaysInGame(daysInGame);
}

// Counts packs 1 to 4 only, so tickets in the arena's pack 5 are left out. Reading a level creates
// its record if it was absent.
int Achievements::collectedBoxes() {
    Levels& levels = Progress::levels();
    int boxes = 0;
    for (int p = 1; p <= 4; ++p)
        for (int l = 1; l <= 9; ++l) boxes += levels.Pack(p).Level(l).ticketCount();
    return boxes;
}

// Adds five part levels and one for each gadget flag that is true: levels 2, 1, 0, 3, 1 with two
// gadgets bought give 9. Without a car the result is 0.
int Achievements::purchasedUpgrades() {
    std::vector<Shop::CarInfo>& cars = Progress::shop().Cars;
    if (cars.empty()) return 0;
    const Shop::CarInfo& car = cars.front();
    return car.engineActLev + car.healthActLev + car.turboActLev + car.weaponActLev +
           car.wheelsActLev +
           int(std::count(car.boughtGadgets.begin(), car.boughtGadgets.end(), true));
}

void Achievements::fields(zx::Fields& f) {
    f("Crusher", Crusher)("Destroyer", Destroyer)("Tornado", Tornado)("Strongman", Strongman)(
        "Valiant", Valiant)("Unstoppable", Unstoppable)("Decuman", Decuman)(
        "ArchiverKiller", ArchiverKiller)("CompactorKiller", CompactorKiller)(
        "ChewerKiller", ChewerKiller)("HarvesterKiller", HarvesterKiller)("RoadRoller", RoadRoller)(
        "Bulldozer", Bulldozer)("Exterminator", Exterminator)("Magnat", Magnat)("Tycoon", Tycoon)(
        "Richman", Richman)("Explorer", Explorer)("Prudent", Prudent)("Mechanic", Mechanic)(
        "Flipper", Flipper)("SuperStar", SuperStar)("Enthusiast", Enthusiast)(
        "Donotpress", Donotpress)("Pusher", Pusher)("Perfectionist", Perfectionist)("Volt", Volt)(
        "Protector", Protector)("Bomber", Bomber)("Rocketeer", Rocketeer)(
        "obstaclesDestroyed", obstaclesDestroyed)("bossesDestroyed", bossesDestroyed)(
        "enemiesDestroyed", enemiesDestroyed)("earnedRubies", earnedRubies)(
        "usedBoosters", usedBoosters)("flipsDone", flipsDone)("fuelSpend", fuelSpend)(
        "levelStarts", levelStarts)("rubiesHighscore", rubiesHighscore)(
        "killsHighscore", killsHighscore)("daysInGame", daysInGame);
}

}  // namespace game::save
