// The shop section of the save: wallet, inventory, the garage's parts and loadout, and the
// tutorial, arena, mission and advert-timer flags.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "race/missions/mission_config_new.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::save {

/// A list of named records with lookup by name (the first record of that name).
template <class R>
struct NamedList {
    std::vector<R> list;

    void Add(R record) { list.push_back(std::move(record)); }
    R* operator[](const char* name) { return (*this)[std::string_view(name)]; }
    R* operator[](const std::string& name) { return (*this)[std::string_view(name)]; }
    R* operator[](std::string_view name) {
        for (R& r : list)
            if (r.Name == name) return &r;
        return nullptr;
    }
    /// A null name matches nothing.
    R* operator[](const std::optional<std::string>& name) {
        return name ? (*this)[std::string_view(*name)] : nullptr;
    }
    void fields(zx::Fields& f) { f("list", list); }
};

struct Shop {
    static constexpr std::string_view typeName = "Shop";

    /// Every owned part.
    struct CarElement {
        static constexpr std::string_view typeName = "CarElement";
        // Written out rather than defaulted: clang takes a defaulted one for not callable while
        // Shop, whose optional members need it, is still being defined.
        CarElement() {}
        CarElement(std::string name, int levelOfUpgrade)
            : Name(std::move(name)), LevelOfUpgrade(levelOfUpgrade) {}

        std::string Name;
        int LevelOfUpgrade = 0;
        bool IsBought = false;
        bool IsCrafting = false;
        bool IsReady = false;

        void fields(zx::Fields& f) {
            f("Name", Name)("LevelOfUpgrade", LevelOfUpgrade)("IsBought", IsBought)(
                "IsCrafting", IsCrafting)("IsReady", IsReady);
        }
    };

    struct CarGadget : CarElement {
        static constexpr std::string_view typeName = "CarGadget";
        using CarElement::CarElement;
        std::string startCraftTime;  ///< Local text of the start of its crafting.

        void fields(zx::Fields& f) {
            CarElement::fields(f);
            f("startCraftTime", startCraftTime);
        }
    };

    /// A gadget slot of a car.
    struct SlotElement {
        static constexpr std::string_view typeName = "SlotElement";
        bool IsBought = false;
        std::optional<std::string> GadgetName;

        /// The gadget record in this slot, or null when the slot is empty.
        CarGadget* Gadget() const;
        void setGadget(const CarGadget* gadget) {
            GadgetName = gadget ? std::optional(gadget->Name) : std::nullopt;
        }

        void fields(zx::Fields& f);
    };

    struct CarShop : CarElement {
        static constexpr std::string_view typeName = "CarShop";
        CarShop() = default;
        CarShop(std::string name, int levelOfUpgrade)
            : CarElement(std::move(name), levelOfUpgrade) {}

        /// Null until the first-run set-up gives every car 4.
        std::optional<std::vector<SlotElement>> Slots;
        int armorLevel = 0;
        int turboLevel = 0;
        int engineLevel = 0;
        int maximumSlots = 2;

        void fields(zx::Fields& f) {
            CarElement::fields(f);
            f("Slots", Slots)("armorLevel", armorLevel)("turboLevel", turboLevel)(
                "engineLevel", engineLevel)("maximumSlots", maximumSlots);
        }
    };

    using CarsList = NamedList<CarShop>;
    using CarElementList = NamedList<CarElement>;
    using CarGadgetsList = NamedList<CarGadget>;

    /// The garage's parts and the loadout.
    struct CarData {
        static constexpr std::string_view typeName = "CarData";
        std::optional<std::string> CurrentCarName;
        std::optional<std::string> CurrentGunName;
        std::optional<std::string> CurrentBombName;
        CarsList Cars;
        std::optional<CarElement> Hull, Chassie;  ///< Never set by the set-up.
        std::optional<CarElement> BombLauncher, Turell, Turbo, Engine;
        CarGadgetsList Gadgets;
        CarElementList Bombs, Guns;

        CarShop* CurrentCar() { return Cars[CurrentCarName]; }
        void setCurrentCar(const CarShop& car) { CurrentCarName = car.Name; }
        CarElement* CurrentGun() { return Guns[CurrentGunName]; }
        CarElement* CurrentBomb() { return Bombs[CurrentBombName]; }
        /// The current car's slots; null when no car is current or it has none.
        std::vector<SlotElement>* Slots() {
            CarShop* car = CurrentCar();
            return car && car->Slots ? &*car->Slots : nullptr;
        }

        void fields(zx::Fields& f);
    };

    struct CraftSystemItem {
        static constexpr std::string_view typeName = "CraftSystemItem";
        CraftSystemSettings::ItemType type = CraftSystemSettings::ItemType::Shoes;
        int count = 0;
        void fields(zx::Fields& f) { f("type", type)("count", count); }
    };

    struct CraftSystemItems {
        std::vector<CraftSystemItem> list;
        void Add(CraftSystemItem item) { list.push_back(item); }
        CraftSystemItem* operator[](CraftSystemSettings::ItemType type) {
            for (CraftSystemItem& i : list)
                if (i.type == type) return &i;
            return nullptr;
        }
        void fields(zx::Fields& f) { f("list", list); }
    };

    /// Per-car record of the older garage.
    struct CarInfo {
        static constexpr std::string_view typeName = "CarInfo";
        int id = 0;
        bool bought = false;
        int healthActLev = 0, turboActLev = 0, wheelsActLev = 0, engineActLev = 0, weaponActLev = 0;
        std::vector<bool> boughtGadgets = std::vector<bool>(5);
        std::vector<bool> premiumBougth = std::vector<bool>(5);
        std::vector<bool> premiumEquipped = std::vector<bool>(5);

        void fields(zx::Fields& f) {
            f("id", id)("bought", bought)("healthActLev", healthActLev)("turboActLev", turboActLev)(
                "wheelsActLev", wheelsActLev)("engineActLev", engineActLev)(
                "weaponActLev", weaponActLev)("boughtGadgets", boughtGadgets)(
                "premiumBougth", premiumBougth)("premiumEquipped", premiumEquipped);
        }
    };

    Shop();

    bool MissionsNewMarker = true;
    bool MissionPlayedNowPreloader = false;
    bool MissionPlayedNow = false;
    bool MissionFirstOpen = false;
    std::string MissionAdvertTime;
    MissionConfigNew::MissionType MissionTupe = MissionConfigNew::MissionType::none;
    int MissionConfigIndex = 0;
    int MissionCurrentIndex = 0;
    int MissionCurrentProgress = 0;
    int collBoxes = 0;
    bool arena = false;
    bool forward = true;
    int ArenaNumber = 1;
    bool arenaFirsShow = false;
    bool arena1fin = false, arena2fin = false, arena3fin = false;
    bool arena1Show = false, arena2Show = false, arena3Show = false;
    bool arenaAnim1Show = false, arenaAnim2Show = false, arenaAnim3Show = false;
    bool forTutorialRace = false;
    bool forTutorialTurbo = false;
    bool forTutorialBomb = false;
    bool tutorial = true;
    bool TutorialForBoxClear = true;
    bool ShowGDPR = false;
    bool tutorialLab = true;
    bool tutorialLabUpg = true, tutorialLabBomb = true, tutorialLabGuns = true,
         tutorialLabGadget = true;
    bool notifi = true;
    bool needRateUs2 = true;
    bool GoToShop = false;
    bool chekPreloader = false;
    int indexImage = 0;
    bool isBoxFBIsOpen = false;
    CarData carData;
    std::string TimeOfLastChekSpin;  ///< ISO date-time; the minimum at first.
    int XP = 0;
    int currency = 0;  ///< Rubies.
    int spins = 0;
    int tickets = 0;  ///< Stored only: the fortune tickets are Levels::tickets.
    int turboBoost = 0, healthBost = 0, restoreBoost = 0;
    int activeCar = 0;
    CraftSystemItems CraftItems;
    std::string startSpinTime;
    std::string startTimerVideoSM;
    std::string startTimerVideoPickACard;
    int freeCoinsAdvertCounter = 0;
    std::string freeCoinsAdvertTime;
    int freeFuelAdvertCounter = 0;
    std::string freeFuelAdvertTime;
    bool chek = false;
    bool chekForTimerVideoSM = false;
    int bombs = 0;
    int hamsters = 0;
    int rewive = 0;
    bool Gogo = false;
    std::vector<int> KilledCars;
    bool TheFirstStartGame = true;
    bool forFireWork = true;
    bool isStart = false;
    std::vector<CarInfo> Cars = std::vector<CarInfo>(2);
    bool gameCenterCheckedCloudSave = false;
    bool FuelUpgradeBought = false;
    int iterator = 0;

    /// The older garage's current car record, or null when `activeCar` is out of range.
    CarInfo* Car();

    /// Kills of enemy kind `index` (-1: the kind is closed).
    int GetMonstroCarInfo(int index);
    /// Adds `num` kills to kind `index`; -1 closes the kind, and a closed kind stays closed.
    void SetMonstroCarInfo(int index, int num);

    /// Widens the older garage's 4-entry premium arrays to 5; true when any was widened.
    bool migrate();

    void fields(zx::Fields& f);

private:
    void ensureKillCounters();
};

}  // namespace game::save
