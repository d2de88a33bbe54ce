// The visual assembly of the player's car: shows the body, chassis, gun, turbo, engine and
// gadgets that the saved loadout chooses, on the connectors of the chosen body, and hides the
// rest; stacks the armour tiers and switches the damage looks.
#pragma once

#include "car/look/hull_container.h"
#include "core/save/shop.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Car2DController;

class CarHolder : public zx::Component {
public:
    /// One entry per body: a piece per upgrade level (0 = stock .. 3).
    struct CarItem {
        static constexpr std::string_view typeName = "CarItem";
        std::vector<zx::Ref<zx::Object>> Items;
        void fields(zx::Fields& f) { f("Items", Items); }
    };
    struct MonoRailJoint {
        static constexpr std::string_view typeName = "MonoRailJoint";
        std::vector<zx::Ref<zx::Object>> obj;
        std::vector<zx::Ref<zx::Animation>> anim;
        void fields(zx::Fields& f) { f("obj", obj)("anim", anim); }
    };
    struct Light {
        static constexpr std::string_view typeName = "Light";
        std::string name;
        std::vector<zx::Ref<zx::Object>> obj;
        void fields(zx::Fields& f) { f("name", name)("obj", obj); }
    };

    std::vector<zx::Ref<HullContainer>> Hulls;
    std::vector<zx::Ref<zx::Object>> Chassies;
    /// Index 0 is no gun; index g is the gun at catalogue position g - 1.
    std::vector<zx::Ref<zx::Object>> Guns;
    std::vector<CarItem> Turbos, Engines;
    std::vector<MonoRailJoint> MonoRailJoints;
    std::vector<Light> ligh;
    int glowtipe = 0;
    int TonelCountEnter = 0;  ///< Tunnel zones the car is inside.
    zx::Ref<zx::Object> Magnet, Shield, Recharger, Refiller, Ram, Shocker, MissileLauncher, Hamster;
    bool HasMagnet = false, HasShield = false, HasRecharger = false, HasRefiller = false,
         HasRam = false, HasShocker = false, HasMissileLauncher = false, HasRedButton = false,
         HasHamster = false;
    zx::Ref<zx::Object> ChassiesContainer, GadgetsContainer;
    zx::Ref<Car2DController> carController;
    zx::Ref<zx::Animator> CurrentTurboAnimator, HamsterAnimator;
    int HullType = 0, ChassieType = 0, GunType = 0, TurboType = 0, EngineType = 0;

    void fields(zx::Fields& f) override;

    HullContainer* CurrentHull();

    /// Dresses the car from the saved loadout (the race).
    void Setup();
    /// Dresses a preview car as the saved car of that name (the garage).
    void Setup(std::string_view carName);
    void SetCar(int carType);
    void SetHullType(int type);
    void SetHullType() { SetHullType(HullType); }
    void SetChassie(int type);
    void SetChassie() { SetChassie(ChassieType); }
    void SetGunType(int type);
    void SetGunType() { SetGunType(GunType); }
    void SetTurboType(int type);
    void SetTurboType() { SetTurboType(TurboType); }
    void SetEngineType(int type);
    void SetEngineType() { SetEngineType(EngineType); }
    void SetHullTier(int tier);
    void SetHullTier();
    void SetGadget(std::string_view name, bool enable);
    void SetMagnet(bool enable);
    void SetShield(bool enable);
    void SetRecharger(bool enable);
    void SetRefiller(bool enable);
    void SetRam(bool enable);
    void SetShocker(bool enable);
    void SetMissileLauncher(bool enable);
    void SetHamster(bool enable);
    /// Sets the shown gun's damage per hit: its bullet gun's, else its ray gun's.
    void SetGunUpgrade(float damage);
    void SetDamageState(int state);
    /// Shows the rail joints of this body on a monorail.
    void SetMonoRailJoints(bool enable);

private:
    void dress(save::Shop::CarShop* car, const std::vector<save::Shop::SlotElement>* slots);
    void mount(zx::Ref<zx::Object>& piece, zx::Object* connector, bool enable);
    zx::Routine monoRail(bool enable);
    void showItem(std::vector<CarItem>& list, int index, bool takeAnimator);
};

}  // namespace game
