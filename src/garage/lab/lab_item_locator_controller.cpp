/*
 * Opens a window with the one picture that belongs to a material, and closes it with a delay so
 * that its animation can play out. Show() is reached from code or through the "Show" handler,
 * which takes the material as a number. ClosePress() turns the animator's bool off, and close()
 * then hides the object and accepts close taps again.
 */
#include "garage/lab/lab_item_locator_controller.h"

#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(LabItemLocator_controller);

void LabItemLocator_controller::fields(zx::Fields& f) {
    f("CloseBtn", CloseBtn)("Obj", Obj)("ShowAnimator", ShowAnimator)("Items", Items)(
        "pressedClose", pressedClose);
}

void LabItemLocator_controller::handlers(zx::Handlers& h) {
    // The ingredient pictures name the material by its number.
    h("Show", zx::Handlers::Fn([this](const std::any& arg) {
          // An argument of another type gives a null pointer here and is ignored.
          if (const int* type = std::any_cast<int>(&arg))
              Show(CraftSystemSettings::ItemType(*type));
      }));
}

void LabItemLocator_controller::awake() {
    is_ON = zx::Animator::stringToHash("is_ON");
}

// The numbers are positions in Items, so the list must keep this order: Mazut first, Bulb twelfth.
int LabItemLocator_controller::pictureOf(CraftSystemSettings::ItemType type) {
    using T = CraftSystemSettings::ItemType;
    switch (type) {
        case T::Mazut:
            return 0;
        case T::Shoes:
            return 1;
        case T::Wrench:
            return 2;
        case T::Rope:
            return 3;
        case T::Wire:
            return 4;
        case T::Catalyst:
            return 5;
        case T::Battery:
            return 6;
        case T::Cogwheels:
            return 7;
        case T::Screw:
            return 8;
        case T::Microchip:
            return 9;
        case T::Metal:
            return 10;
        case T::Bulb:
            return 11;
        default:
            return -1;
    }
}

void LabItemLocator_controller::onEnable() {
    if (Obj) Obj->setActive(false);
    if (CloseBtn) binding_ = CloseBtn->clicked.add([this] { ClosePress(); }, this);
}

void LabItemLocator_controller::onDisable() {
    if (CloseBtn) CloseBtn->clicked.remove(binding_);
    binding_ = 0;
}

void LabItemLocator_controller::Show(CraftSystemSettings::ItemType type) {
    if (Obj) Obj->setActive(true);
    // All pictures go off first, so the one from an earlier Show() does not stay beside the new
    // one. A material without a picture opens the window with none.
    for (auto& item : Items)
        if (item) item->setActive(false);
    const int picture = pictureOf(type);
    if (picture >= 0 && picture < int(Items.size()) && Items[size_t(picture)])
        Items[size_t(picture)]->setActive(true);
    if (ShowAnimator) ShowAnimator->setBool(is_ON, true);
}

void LabItemLocator_controller::ClosePress() {
    // Further taps are dropped until close() has finished, so one closing runs at a time.
    if (pressedClose) return;
    pressedClose = true;
    if (ShowAnimator) ShowAnimator->setBool(is_ON, false);
    start(close());
}

zx::Routine LabItemLocator_controller::close() {
    co_await zx::seconds(kCloseSeconds);
    if (Obj) Obj->setActive(false);
    pressedClose = false;
}

}  // namespace game
