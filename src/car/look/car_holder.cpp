/*
 * Assembles the shown car from a template that carries many variants of each part, by switching
 * the chosen ones on and the others off. Setup takes a car from the shop save, and dress applies
 * it: gadgets, then the whole car through SetCar, then gun and upgrade levels. The hull must be
 * chosen before the rest, since HullType selects the turbo and engine lists and the hull's
 * connectors place the chassis, gun and gadgets.
 */
#include "car/look/car_holder.h"

#include "car/car2d_controller.h"
#include "car/guns/player_gun.h"
#include "car/guns/ray_cast_gun.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::CarHolder, "CarHolder", CarHolder);

namespace game {

namespace {

/// The catalogue position of a name, or -1.
int positionOf(const std::vector<ShopManager::Item>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

// The piece at an index, or null when the index is out of range, so callers test one pointer for
// both cases.
template <class T>
T* at(std::vector<zx::Ref<T>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].get() : nullptr;
}

/// An index the template has an entry for: the assembly only shows what the template carries.
int fit(int index, size_t count) {
    // With 3 entries, 5 becomes 2 and -1 becomes 0. An empty list also gives 0, which at() then
    // turns into null.
    return count == 0 ? 0 : std::clamp(index, 0, int(count) - 1);
}

}  // namespace

void CarHolder::fields(zx::Fields& f) {
    f("Hulls", Hulls)("Chassies", Chassies)("Guns", Guns)("Turbos", Turbos)("Engines", Engines)(
        "MonoRailJoints", MonoRailJoints)("ligh", ligh)("glowtipe", glowtipe)(
        "TonelCountEnter", TonelCountEnter)("Magnet", Magnet)("Shield", Shield)(
        "Recharger", Recharger)("Refiller", Refiller)("Ram", Ram)("Shocker", Shocker)(
        "MissileLauncher", MissileLauncher)("Hamster", Hamster)("HasMagnet", HasMagnet)(
        "HasShield", HasShield)("HasRecharger", HasRecharger)("HasRefiller", HasRefiller)(
        "HasRam", HasRam)("HasShocker", HasShocker)("HasMissileLauncher", HasMissileLauncher)(
        "HasRedButton", HasRedButton)("HasHamster", HasHamster)(
        "ChassiesContainer", ChassiesContainer)("GadgetsContainer", GadgetsContainer)(
        "carController", carController)("CurrentTurboAnimator", CurrentTurboAnimator)(
        "HamsterAnimator", HamsterAnimator)("HullType", HullType)("ChassieType", ChassieType)(
        "GunType", GunType)("TurboType", TurboType)("EngineType", EngineType);
}

HullContainer* CarHolder::CurrentHull() {
    return at(Hulls, HullType);
}

void CarHolder::Setup() {
    save::Shop::CarData& data = Progress::shop().carData;
    dress(data.CurrentCar(), data.Slots());
}

void CarHolder::Setup(std::string_view carName) {
    save::Shop::CarShop* car = Progress::shop().carData.Cars[carName];
    // A name without a saved car gives null here, and dress then shows the first car of the
    // catalogue.
    dress(car, car && car->Slots ? &*car->Slots : nullptr);
}

void CarHolder::dress(save::Shop::CarShop* car, const std::vector<save::Shop::SlotElement>* slots) {
    save::Shop::CarData& data = Progress::shop().carData;
    // Gadgets come before SetCar, because SetCar mounts them again from the Has flags, this time
    // on the connectors of the new hull.
    if (slots)
        for (const save::Shop::SlotElement& slot : *slots)
            if (save::Shop::CarGadget* g = data.Gadgets[slot.GadgetName]) SetGadget(g->Name, true);

    int carType = car ? positionOf(ShopManager::instance().cars, car->Name) : -1;
    if (carType < 0) {
        zx::log::warn("CarHolder: car \"{}\" is not in the catalogue; the first car is shown",
                      car ? car->Name : std::string("(none)"));
        carType = 0;
    }
    SetCar(carType);

    if (save::Shop::CarElement* gun = data.CurrentGun(); gun && !gun->Name.empty()) {
        // Catalogue guns start at entry 1 of Guns: position 0 becomes 1, and a name that isn't
        // found gives -1 + 1 = 0.
        GunType = positionOf(ShopManager::instance().guns, gun->Name) + 1;
        SetGunType();
    }
    if (!car) return;
    // SetCar reads levels for the capped index, so for car 6 it has used those of catalogue car 4.
    // The car's own levels are set here to replace them.
    SetEngineType(car->engineLevel);
    SetTurboType(car->turboLevel);
    SetHullTier(car->armorLevel);
}

void CarHolder::SetCar(int carType) {
    TonelCountEnter = 0;
    // Indices above 4 share the look of entry 4.
    carType = std::min(carType, 4);
    SetHullType(carType);
    ChassieType = carType;
    SetChassie();
    SetGunType();
    const auto& cars = ShopManager::instance().cars;
    // Without a saved entry for this car, EngineType and TurboType keep their former values.
    if (carType >= 0 && carType < int(cars.size()))
        if (save::Shop::CarShop* saved =
                Progress::shop().carData.Cars[cars[size_t(carType)].name]) {
            EngineType = saved->engineLevel;
            TurboType = saved->turboLevel;
        }
    SetEngineType();
    SetTurboType();
    // Each gadget is set again with its current flag, which moves enabled ones to the new hull's
    // connectors and puts the others away.
    SetMagnet(HasMagnet);
    SetShield(HasShield);
    SetRecharger(HasRecharger);
    SetRefiller(HasRefiller);
    SetRam(HasRam);
    SetShocker(HasShocker);
    SetMissileLauncher(HasMissileLauncher);
}

void CarHolder::SetHullType(int type) {
    // HullType holds the clamped index, so CurrentHull finds an entry whenever Hulls isn't empty
    // and the entry is set.
    HullType = fit(type, Hulls.size());
    for (auto& h : Hulls)
        if (h) h->object().setActive(false);
    if (HullContainer* hull = CurrentHull()) hull->object().setActive(true);
}

void CarHolder::SetChassie(int type) {
    ChassieType = fit(type, Chassies.size());
    // All chassis go back to the container first, so the one used before doesn't stay attached to
    // a hull.
    for (auto& c : Chassies) {
        if (!c) continue;
        // The parent is changed before the local position, which is relative to it.
        if (ChassiesContainer) c->setParent(ChassiesContainer.get(), true);
        c->setLocalPosition({0.0f, 0.0f});
        c->setActive(false);
    }
    if (zx::Object* chosen = at(Chassies, ChassieType)) {
        HullContainer* hull = CurrentHull();
        if (hull && hull->ChassieConnector) {
            chosen->setParent(hull->ChassieConnector.get(), true);
            const auto& offsets = hull->ChassieOffsets;
            // A chassis without an offset in the hull's list sits right on the connector.
            chosen->setLocalPosition(
                ChassieType < int(offsets.size()) ? offsets[size_t(ChassieType)] : zx::Vec2(0.0f));
        }
        chosen->setLocalScale({1.0f, 1.0f});
        chosen->setActive(true);
    }
    if (carController) {
        carController->IsCoolCar = true;
        carController->ChassieType = ChassieType;
    }
}

void CarHolder::SetGunType(int type) {
    GunType = fit(type, Guns.size());
    for (auto& g : Guns)
        if (g) g->setActive(false);
    zx::Object* gun = at(Guns, GunType);
    if (!gun) return;
    gun->setActive(true);
    // The gun isn't attached to the hull, it only takes the connector's position at this moment.
    // After a hull change it has to be placed again, as SetCar does.
    if (HullContainer* hull = CurrentHull(); hull && hull->GunConnector)
        gun->setPosition(hull->GunConnector->position());
}

// The list has one entry per hull, and each entry one item per level. With HullType 2, index 7 and
// 4 items, list[2].Items[3] is shown.
void CarHolder::showItem(std::vector<CarItem>& list, int index, bool takeAnimator) {
    // Items of every hull are hidden, not just the current one's, so that nothing is left over
    // from the hull shown before.
    for (CarItem& entry : list)
        for (auto& item : entry.Items)
            if (item) item->setActive(false);
    if (HullType >= int(list.size())) return;
    CarItem& entry = list[size_t(HullType)];
    zx::Object* shown = at(entry.Items, fit(index, entry.Items.size()));
    if (!shown) return;
    shown->setActive(true);
    // Car2DAnimatorSkiner::OnTurbo drives this animator, so it has to follow the shown turbo;
    // engines leave it alone.
    if (takeAnimator) CurrentTurboAnimator = shown->getInChildren<zx::Animator>(true);
}

void CarHolder::SetTurboType(int type) {
    // The level is kept as given and clamped only inside showItem, so TurboType can be higher than
    // the number of items.
    TurboType = type;
    showItem(Turbos, TurboType, true);
}

void CarHolder::SetEngineType(int type) {
    EngineType = type;
    showItem(Engines, EngineType, false);
}

void CarHolder::SetHullTier(int tier) {
    if (HullContainer* hull = CurrentHull()) hull->SetTier(tier);
}

void CarHolder::SetHullTier() {
    if (HullContainer* hull = CurrentHull()) hull->SetTier(hull->TierType);
}

// Moves a gadget onto its connector or back to the gadgets container. Enabled without a connector,
// it keeps its parent and position but is still switched on.
void CarHolder::mount(zx::Ref<zx::Object>& piece, zx::Object* connector, bool enable) {
    if (!piece) return;
    zx::Object& o = *piece;
    zx::Object* parent = enable ? connector : GadgetsContainer.get();
    if (parent) o.setParent(parent, true);
    if (connector) o.setPosition(enable ? connector->position() : zx::Vec2(0.0f));
    o.setActive(enable);
    // The local scale is reset after the change of parent, so the piece takes its size from the
    // connector.
    if (enable) o.setLocalScale({1.0f, 1.0f});
}

// Makes one setter per gadget from the member of that name. The connector is looked up on every
// call, so calling a setter again after a hull change moves the piece to the new hull.
#define ZX_HOLDER_MOUNT(Name, Connector)                             \
    void CarHolder::Set##Name(bool enable) {                         \
        HullContainer* hull = CurrentHull();                         \
        mount(Name, hull ? hull->Connector.get() : nullptr, enable); \
    }
// Ram and Shocker share RamConnector, so with both enabled they sit in the same place.
ZX_HOLDER_MOUNT(Magnet, MagnetConnector)
ZX_HOLDER_MOUNT(Shield, ShieldConnector)
ZX_HOLDER_MOUNT(Recharger, RechargerConnector)
ZX_HOLDER_MOUNT(Refiller, RefillerConnector)
ZX_HOLDER_MOUNT(Ram, RamConnector)
ZX_HOLDER_MOUNT(Shocker, RamConnector)
ZX_HOLDER_MOUNT(MissileLauncher, MissileConnector)
ZX_HOLDER_MOUNT(Hamster, Hamster)
#undef ZX_HOLDER_MOUNT

void CarHolder::SetGadget(std::string_view name, bool enable) {
    // Ties a gadget's saved name to its flag and its setter; a null setter means the gadget has a
    // flag but no piece to show.
    struct Row {
        std::string_view name;
        bool CarHolder::*flag;
        void (CarHolder::*mount)(bool);
    };
    static constexpr Row rows[] = {
        {"Magnet", &CarHolder::HasMagnet, &CarHolder::SetMagnet},
        {"Shield", &CarHolder::HasShield, &CarHolder::SetShield},
        {"Recharger", &CarHolder::HasRecharger, &CarHolder::SetRecharger},
        {"Refiller", &CarHolder::HasRefiller, &CarHolder::SetRefiller},
        {"Ram", &CarHolder::HasRam, &CarHolder::SetRam},
        {"Shocker", &CarHolder::HasShocker, &CarHolder::SetShocker},
        {"MissileLauncher", &CarHolder::HasMissileLauncher, &CarHolder::SetMissileLauncher},
        {"RedButton", &CarHolder::HasRedButton, nullptr},
    };
    for (const Row& r : rows) {
        if (r.name != name) continue;
        // The flag is kept even if the piece can't be mounted now, since SetCar reads it when the
        // car is next assembled. Names outside the table change nothing.
        this->*r.flag = enable;
        if (r.mount) (this->*r.mount)(enable);
        return;
    }
}

void CarHolder::SetGunUpgrade(float damage) {
    // Entry 0 takes no damage upgrade.
    if (GunType == 0) return;
    zx::Object* gun = at(Guns, GunType);
    if (!gun) return;
    // A PlayerGun takes precedence; a RayCastGun is looked for only when there is none.
    if (auto* bullets = gun->getInChildren<PlayerGun>(true))
        bullets->BulletDamage = damage;
    else if (auto* ray = gun->getInChildren<RayCastGun>(true))
        ray->Damage = damage;
}

void CarHolder::SetDamageState(int state) {
    if (HullContainer* hull = CurrentHull()) hull->SetDamageState(state);
}

void CarHolder::SetMonoRailJoints(bool enable) {
    // monoRail indexes the list without a check of its own, so the range is tested here.
    if (HullType < 0 || HullType >= int(MonoRailJoints.size())) return;
    if (object().activeInHierarchy()) start(monoRail(enable));
}

zx::Routine CarHolder::monoRail(bool enable) {
    // This reference lives across the waits below, so MonoRailJoints must not be resized while the
    // routine runs.
    MonoRailJoint& entry = MonoRailJoints[size_t(HullType)];
    // Joints are switched on before their animation plays but off only after it ends, so both
    // movements can be seen.
    if (enable)
        for (auto& o : entry.obj)
            if (o) o->setActive(true);
    for (auto& a : entry.anim)
        if (a) a->play(enable ? "joint_switchOn" : "joint_switchOff");
    // Only the first animation is waited for; the others are cut off if they run longer. With no
    // first animation the routine goes straight on.
    while (!entry.anim.empty() && entry.anim[0] && entry.anim[0]->isPlaying())
        co_await zx::nextFrame();
    if (enable) {
        for (auto& a : entry.anim)
            if (a) a->play("joint_online");
    } else {
        for (auto& o : entry.obj)
            if (o) o->setActive(false);
    }
}

}  // namespace game
