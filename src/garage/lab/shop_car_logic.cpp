#include "garage/lab/shop_car_logic.h"

#include "car/guns/player_gun.h"
#include "car/guns/ray_cast_gun.h"
#include "car/look/car_holder.h"
#include "car/look/hull_container.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_scroller.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/render/draw.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <array>
#include <string_view>

namespace game {

ZX_COMPONENT(ShopCarLogic);

namespace {

/// The gun parts a preview keeps besides its looks: they aim and fire in the garage.
constexpr std::array<std::string_view, 2> kKeptGunParts = {"PlayerGunAimer",
                                                           "AnimationDelayManager"};

bool kept(zx::Component& c) {
    // A particle system is an emitter as well as a renderer: a car standing still throws no dust.
    if (dynamic_cast<zx::ParticleSystem*>(&c)) return false;
    // The guns go with their kinds (the thrower is one).
    if (dynamic_cast<zx::Renderer*>(&c) || dynamic_cast<zx::Animation*>(&c) ||
        dynamic_cast<zx::Animator*>(&c) || dynamic_cast<CarHolder*>(&c) ||
        dynamic_cast<HullContainer*>(&c) || dynamic_cast<PlayerGun*>(&c) ||
        dynamic_cast<RayCastGun*>(&c))
        return true;
    for (std::string_view name : kKeptGunParts)
        if (c.typeName() == name) return true;
    return false;
}

}  // namespace

bool ShopCarLogic::HasBody(const CarHolder& holder, int carType) {
    return carType >= 0 && carType < int(holder.Hulls.size()) && holder.Hulls[size_t(carType)];
}

void ShopCarLogic::Strip(zx::Object& preview) {
    // Race code looks for the player's car by its tag; a preview is not one.
    preview.setTag("Untagged");
    preview.forEachInTree([](zx::Object& o) {
        for (int i = 0; i < o.componentCount(); ++i)
            if (!kept(o.component(i))) o.component(i).destroy();
    });
}

// The carousel holds the cars that the car template can show: a car without its body has no
// page until its look is made.
void ShopCarLogic::awake() {
    if (!labView) return;
    LabView& view = *labView;
    int shown = 0;
    for (size_t i = 0; i < view.transporters.size(); ++i) {
        LabTransporter* t = view.transporters[i].get();
        const bool has = t && t->car && HasBody(*t->car, int(i));
        if (!has) break;
        ++shown;
    }
    for (size_t i = size_t(shown); i < view.transporters.size(); ++i)
        if (LabTransporter* t = view.transporters[i].get()) t->Hide();
    if (ShopCarScroller* scroller = view.shopScroller.get()) {
        for (size_t i = size_t(shown); i < scroller->scrollPages.size(); ++i)
            if (scroller->scrollPages[i]) scroller->scrollPages[i]->setActive(false);
        if (int(scroller->scrollPages.size()) > shown) scroller->scrollPages.resize(size_t(shown));
    }
}

void ShopCarLogic::onStart() {
    if (!labView) return;
    const auto& cars = ShopManager::instance().cars;
    auto& saved = Progress::shop().carData.Cars.list;
    for (size_t i = 0; i < labView->transporters.size() && i < cars.size(); ++i) {
        LabTransporter* t = labView->transporters[i].get();
        if (!t || !t->object().activeSelf()) continue;
        t->Init(cars[i].name);
        if (!t->car) continue;
        t->car->Setup(cars[i].name);
        if (i < saved.size()) SetEngine(int(i), saved[i].engineLevel);
        Strip(t->car->object());
    }
    start(showPreviews());
}

// The stripped parts go at the end of this frame; the previews come alive after that.
zx::Routine ShopCarLogic::showPreviews() {
    co_await zx::nextFrame();
    if (!labView) co_return;
    for (auto& t : labView->transporters)
        if (t && t->car) t->car->object().setActive(true);
}

CarHolder* ShopCarLogic::holderAt(int index) const {
    if (!labView || index < 0 || index >= int(labView->transporters.size())) return nullptr;
    LabTransporter* t = labView->transporters[size_t(index)].get();
    return t ? t->car.get() : nullptr;
}

CarHolder* ShopCarLogic::carHolder() const {
    LabTransporter* t = labView ? labView->transporter() : nullptr;
    return t ? t->car.get() : nullptr;
}

void ShopCarLogic::SetCar(int carType) {
    CarHolder* holder = carHolder();
    if (!holder) return;
    holder->SetCar(carType);
    const float y = carType == 2 ? 0.6f : carType == 3 ? 0.2f : 0.0f;
    holder->object().setLocalPosition({0.0f, y});
}

void ShopCarLogic::SetGun(int gunType) {
    if (!labView) return;
    for (auto& t : labView->transporters)
        if (t && t->car) t->car->SetGunType(gunType + 1);
}

void ShopCarLogic::SetArmor(int tier) {
    if (CarHolder* holder = carHolder()) holder->SetHullTier(tier);
}

void ShopCarLogic::SetEngine(int type) {
    if (CarHolder* holder = carHolder()) holder->SetEngineType(type);
}

void ShopCarLogic::SetTurbo(int type) {
    CarHolder* holder = carHolder();
    if (!holder) return;
    holder->SetTurboType(type);
    if (holder->CurrentTurboAnimator) holder->CurrentTurboAnimator->setBool("UseTurbo", true);
}

void ShopCarLogic::SetTurbo(int index, int type) {
    CarHolder* holder = holderAt(index);
    if (!holder) return;
    holder->SetTurboType(type);
    if (holder->CurrentTurboAnimator) holder->CurrentTurboAnimator->setBool("UseTurbo", true);
}

void ShopCarLogic::SetEngine(int index, int type) {
    if (CarHolder* holder = holderAt(index)) holder->SetEngineType(type);
}

void ShopCarLogic::SetGadget(std::string_view name, bool enable) {
    if (CarHolder* holder = carHolder()) holder->SetGadget(name, enable);
}

}  // namespace game
