/*
 * Turns five bought flags into gadgets on the car. Init(), a changed flag and switching the module
 * on all lead to the overload that takes one kind, which makes the object if needed, hangs it on
 * the car and starts its effect. Activation is meant to be repeated: made objects are cached, and
 * fit() reports only a change from hidden to shown, so animations and the turbo setup are not
 * restarted on a gadget already in place.
 */
#include "car/gadgets/car2d_gadgets_module.h"

#include "car/car2d_controller.h"
#include "car/gadgets/car_shield.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"

ZX_COMPONENT_NAMED(game::Car2DGadgetsModule, "Car2DGadgetsModule", Car2DGadgetsModule);

namespace game {

void Car2DGadgetsModule::fields(zx::Fields& f) {
    f("Shield", Shield)("Ram", Ram)("Turbo", Turbo)("Magnet", Magnet)("Inited", Inited);
}

void Car2DGadgetsModule::setEnabled(bool on) {
    enabled_ = on;
    if (on && Inited) ActivateGadget();
}

void Car2DGadgetsModule::Init(const std::array<bool, 5>& bought) {
    BoughtGadgets = bought;
    ActivateGadget();
    Inited = true;
}

void Car2DGadgetsModule::ActivateGadget() {
    ActivateGadget(BoughtGadgets);
}

void Car2DGadgetsModule::ActivateGadget(const std::array<bool, 5>& bought) {
    // A flag's position is not the enum value: flag 0 stands for the magnet, whose value is 3, so
    // kBoughtOrder translates it.
    for (size_t i = 0; i < bought.size(); ++i)
        if (bought[i]) ActivateGadget(kBoughtOrder[i]);
}

void Car2DGadgetsModule::ActivateGadget(int index, bool on) {
    // An index outside 0 to 4 is ignored, and nothing is activated again.
    if (index < 0 || index >= int(BoughtGadgets.size())) return;
    BoughtGadgets[size_t(index)] = on;
    ActivateGadget();
}

// Returns null when the template can't be made; the cache then stays empty and the next call tries
// again.
zx::Object* Car2DGadgetsModule::made(zx::Ref<zx::Object>& cache, std::string_view templateName) {
    if (!cache) {
        zx::Object* o = zx::engine().system<zx::Resources>().instantiate(templateName);
        if (!o) {
            zx::log::warn("Car2DGadgetsModule: no gadget template \"{}\"", templateName);
            return nullptr;
        }
        // Made parked: fitting it shows it, as it shows one taken off before.
        o->setActive(false);
        o->setPosition(object().position());
        cache = *o;
    }
    return cache.get();
}

bool Car2DGadgetsModule::fit(zx::Object& gadget, zx::Vec2 local) {
    gadget.setParent(&object(), true);
    gadget.setLocalPosition(local);
    gadget.setLocalRotation(0.0f);
    // The parent is set before the object is switched on, because a gadget such as CarShield looks
    // for its car among its parents in onEnable(). The place is corrected even on a gadget already
    // shown.
    if (gadget.activeSelf()) return false;
    gadget.setActive(true);
    return true;
}

void Car2DGadgetsModule::ActivateGadget(Gadgets kind) {
    auto* car = object().get<Car2DController>();
    auto playForward = [](zx::Object& o) {
        if (auto* a = o.get<zx::Animation>()) a->play();
    };
    switch (kind) {
        case Gadgets::shield:
            if (zx::Object* o = made(Shield, "CarShield")) {
                fit(*o, {0.0f, 0.0f});
                // Runs whether or not fit() changed anything, so activating the gadgets again
                // refills a shield that is still active.
                if (auto* shield = o->get<CarShield>()) shield->Init();
            }
            return;
        case Gadgets::ram:
            if (zx::Object* o = made(Ram, "CarRam"); o && fit(*o, {0.0f, 0.0f})) playForward(*o);
            return;
        case Gadgets::turboregen: {
            const zx::Vec2 at =
                Progress::shop().activeCar != 0 ? zx::Vec2(0.0f, -0.1f) : zx::Vec2(0.0f, 0.0f);
            zx::Object* o = made(Turbo, "TurboRecharger");
            // A recharger already on the car leaves here, with the gauge settings untouched.
            if (!o || !fit(*o, at)) return;
            playForward(*o);
            if (car) {
                Barrel& turbo = car->TurboModule().gauge();
                turbo.Restore = true;
                turbo.RestoreTime = kTurboRestoreTime;
            }
            return;
        }
        case Gadgets::magnet:
            if (zx::Object* o = made(Magnet, "Magnet")) fit(*o, {0.0f, 0.0f});
            return;
        case Gadgets::bombregen:
            // The one kind without an object of its own: it sets a switch on the race, and does
            // nothing when there is no race.
            if (RaceLogic::HasInstance()) RaceLogic::instance().SetRegarger(true);
            return;
    }
}

}  // namespace game
