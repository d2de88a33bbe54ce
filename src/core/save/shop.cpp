/*
 * Fills a new shop section, lists its fields for loading and saving, and guards its counters and
 * older lists. Parts refer to each other by name, so a current car or a slot's gadget is looked up
 * anew at each use. When saving, the records found that way are listed once more as copies after
 * the real members; when loading, those extras are skipped. Kill counters are brought to full
 * length on access, while migrate() has to be called to widen the older premium lists.
 */
#include "core/save/shop.h"

#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "platform/storage/date_time.h"

namespace game::save {

namespace {
constexpr int kEnemyKinds = 26;
}

// These times start filled, unlike the other time texts, which start empty. One of them is the
// moment of construction, so two fresh shops need not be equal.
Shop::Shop()
    : TimeOfLastChekSpin(zx::DateTime().isoText()),
      startTimerVideoSM(toLocalText(nowLocal())),
      startTimerVideoPickACard(toLocalText(kMinDateTime)) {}

// Looks in the live save's gadget list, not in whatever CarData holds this slot, so a copied slot
// still finds the live record. A name that is not in the list gives null too. The pointer leads
// into a vector and may dangle once a gadget is added.
Shop::CarGadget* Shop::SlotElement::Gadget() const {
    if (!GadgetName) return nullptr;
    return Progress::shop().carData.Gadgets[GadgetName];
}

void Shop::SlotElement::fields(zx::Fields& f) {
    f("IsBought", IsBought)("GadgetName", GadgetName);
    // The property form, written after the members; reading it back would set the same name.
    if (f.reading()) return;
    if (CarGadget* g = Gadget()) {
        // A copy is listed so that nothing done to the extra entry can reach the stored gadget.
        CarGadget copy = *g;
        f("Gadget", copy);
    }
}

void Shop::CarData::fields(zx::Fields& f) {
    f("CurrentCarName", CurrentCarName)("CurrentGunName", CurrentGunName)(
        "CurrentBombName", CurrentBombName)("Cars", Cars)("Hull", Hull)("Chassie", Chassie)(
        "BombLauncher", BombLauncher)("Turell", Turell)("Turbo", Turbo)("Engine", Engine)(
        "Gadgets", Gadgets)("Bombs", Bombs)("Guns", Guns);
    // The four properties follow the members; they only repeat what the members hold.
    if (f.reading()) return;
    if (CarShop* car = CurrentCar()) {
        CarShop copy = *car;
        f("CurrentCar", copy);
    }
    if (CarElement* gun = CurrentGun()) {
        CarElement copy = *gun;
        f("CurrentGun", copy);
    }
    if (CarElement* bomb = CurrentBomb()) {
        CarElement copy = *bomb;
        f("CurrentBomb", copy);
    }
    // Each slot lists its own gadget in turn. The current car's slots therefore appear under Cars,
    // under CurrentCar and here.
    if (std::vector<SlotElement>* slots = Slots()) {
        std::vector<SlotElement> copy = *slots;
        f("Slots", copy);
    }
}

// The pointer leads into Cars and holds only until that list is resized. With the two default
// records, 0 and 1 are valid and 2 gives null.
Shop::CarInfo* Shop::Car() {
    if (activeCar < 0 || activeCar >= int(Cars.size())) return nullptr;
    return &Cars[size_t(activeCar)];
}

// Ten entries keep their values and gain 16 zeros; a list of 26 or more is left as it is.
void Shop::ensureKillCounters() {
    // An empty or one-entry list is the unset default; a longer one that is short holds kills
    // that must survive, so it is only padded.
    if (KilledCars.size() <= 1)
        KilledCars.assign(kEnemyKinds, 0);
    else if (KilledCars.size() < size_t(kEnemyKinds))
        KilledCars.resize(size_t(kEnemyKinds), 0);
}

// Even this read can lengthen the stored list. An index out of range gives 0, the same as a kind
// without kills, while -1 comes back as it is, so callers must test for it before summing.
int Shop::GetMonstroCarInfo(int index) {
    ensureKillCounters();
    if (index < 0 || index >= int(KilledCars.size())) return 0;
    return KilledCars[size_t(index)];
}

// -1 is a marker, not an amount: an entry of 3 becomes 5 with num 2, then -1 with num -1, and a
// further 2 leaves it at -1. An index out of range is ignored.
void Shop::SetMonstroCarInfo(int index, int num) {
    ensureKillCounters();
    if (index < 0 || index >= int(KilledCars.size())) return;
    int& entry = KilledCars[size_t(index)];
    if (num == -1)
        entry = -1;
    else if (entry != -1)
        entry += num;
}

bool Shop::migrate() {
    bool widened = false;
    for (CarInfo& car : Cars)
        for (std::vector<bool>* a : {&car.premiumBougth, &car.premiumEquipped})
            if (a->size() == 4) {
                a->push_back(false);
                widened = true;
            }
    return widened;
}

// The quoted names are also what save paths are matched against, so their spelling, as in
// "healthBost", has to stay. "Cars" here is the older garage's list, apart from the Cars inside
// carData.
void Shop::fields(zx::Fields& f) {
    f("MissionsNewMarker", MissionsNewMarker)("MissionPlayedNowPreloader",
                                              MissionPlayedNowPreloader)(
        "MissionPlayedNow", MissionPlayedNow)("MissionFirstOpen", MissionFirstOpen)(
        "MissionAdvertTime", MissionAdvertTime)("MissionTupe", MissionTupe)(
        "MissionConfigIndex", MissionConfigIndex)("MissionCurrentIndex", MissionCurrentIndex)(
        "MissionCurrentProgress", MissionCurrentProgress)("collBoxes", collBoxes)("arena", arena)(
        "forward", forward)("ArenaNumber", ArenaNumber)("arenaFirsShow", arenaFirsShow)(
        "arena1fin", arena1fin)("arena2fin", arena2fin)("arena3fin", arena3fin)(
        "arena1Show", arena1Show)("arena2Show", arena2Show)("arena3Show", arena3Show)(
        "arenaAnim1Show", arenaAnim1Show)("arenaAnim2Show", arenaAnim2Show)(
        "arenaAnim3Show", arenaAnim3Show)("forTutorialRace", forTutorialRace)(
        "forTutorialTurbo", forTutorialTurbo)("forTutorialBomb", forTutorialBomb)(
        "tutorial", tutorial)("TutorialForBoxClear", TutorialForBoxClear)("ShowGDPR", ShowGDPR)(
        "tutorialLab", tutorialLab)("tutorialLabUpg", tutorialLabUpg)(
        "tutorialLabBomb", tutorialLabBomb)("tutorialLabGuns", tutorialLabGuns)(
        "tutorialLabGadget", tutorialLabGadget)("notifi", notifi)("needRateUs2", needRateUs2)(
        "GoToShop", GoToShop)("chekPreloader", chekPreloader)("indexImage", indexImage)(
        "isBoxFBIsOpen", isBoxFBIsOpen)("carData", carData)(
        "TimeOfLastChekSpin", TimeOfLastChekSpin)("XP", XP)("currency", currency)("spins", spins)(
        "tickets", tickets)("turboBoost", turboBoost)("healthBost", healthBost)(
        "restoreBoost", restoreBoost)("activeCar", activeCar)("CraftItems", CraftItems)(
        "startSpinTime", startSpinTime)("startTimerVideoSM", startTimerVideoSM)(
        "startTimerVideoPickACard", startTimerVideoPickACard)("freeCoinsAdvertCounter",
                                                              freeCoinsAdvertCounter)(
        "freeCoinsAdvertTime", freeCoinsAdvertTime)("freeFuelAdvertCounter", freeFuelAdvertCounter)(
        "freeFuelAdvertTime", freeFuelAdvertTime)("chek", chek)(
        "chekForTimerVideoSM", chekForTimerVideoSM)("bombs", bombs)("hamsters", hamsters)(
        "rewive", rewive)("Gogo", Gogo)("KilledCars", KilledCars)(
        "TheFirstStartGame", TheFirstStartGame)("forFireWork", forFireWork)("isStart", isStart)(
        "Cars", Cars)("gameCenterCheckedCloudSave", gameCenterCheckedCloudSave)(
        "FuelUpgradeBought", FuelUpgradeBought)("iterator", iterator);
}

}  // namespace game::save
