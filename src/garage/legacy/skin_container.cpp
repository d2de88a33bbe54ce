/*
 * Keeps one shop card's marks in step with its state and passes its clicks on. SetType picks the
 * picture and whether the card can be clicked, the state setters record flags and switch the plain
 * marks, and SetChoosenState derives the chosen marks from those flags, so it has to run after
 * them.
 */
#include "garage/legacy/skin_container.h"

#include "core/ui/button_animator_controller.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(SkinContainer);

namespace {

void show(zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Reads just the last character, so positions run from 1 to 9: a name ending in 3 gives 3, one
// ending in 10 gives 0.
int positionOf(const std::string& objectName) {
    if (objectName.empty()) return 0;
    const char c = objectName.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void SkinContainer::fields(zx::Fields& f) {
    f("comingSoonObject", comingSoonObject)("button", button)("objStocked", objStocked)(
        "objEquiped", objEquiped)("objAvailable", objAvailable)(
        "choosenObjStocked", choosenObjStocked)("choosenObjEquiped", choosenObjEquiped)(
        "choosenObjAvailable", choosenObjAvailable)("choosenObjectBack", choosenObjectBack)(
        "types", types)("currentItemType", currentItemType);
}

// The callback is replaced on each call, but the click is bound once. onDisable drops the binding,
// so a card enabled again needs Init before it reports clicks.
void SkinContainer::Init(std::function<void(const std::string&, const std::string&)> onClick) {
    callback = std::move(onClick);
    if (button && !bound_) {
        button->clicked.add(this, &SkinContainer::onClicked);
        bound_ = true;
    }
}

void SkinContainer::onDisable() {
    if (button && bound_) button->clicked.remove(this, &SkinContainer::onClicked);
    bound_ = false;
}

void SkinContainer::onClicked() {
    if (callback) callback(object().name(), currentItemType);
}

// Everything is hidden first, so a type with no match in types leaves the card without a picture.
void SkinContainer::SetType(const std::string& type, bool isAvailableForSale) {
    currentItemType = type;
    for (ItemType& t : types)
        for (auto& o : t.objects) show(o, false);
    if (isAvailableForSale)
        for (ItemType& t : types)
            if (t.name == type)
                for (auto& o : t.objects) show(o, true);
    show(comingSoonObject, !isAvailableForSale);
    MakeInteractable(isAvailableForSale);
}

void SkinContainer::MakeInteractable(bool enable) {
    if (!button) return;
    button->interactable = enable;
    if (auto* feedback = button->object().get<ButtonAnimatorController>())
        feedback->setEnabled(enable);
}

// Also hides the equipped and can-buy marks, so call it before SetAvailable and SetEquiped.
void SkinContainer::SetBought(bool b) {
    isBought = b;
    show(objStocked, b);
    show(objEquiped, false);
    show(objAvailable, false);
}

void SkinContainer::SetAvailable(bool b) {
    isAvailable = b;
    show(objAvailable, b);
}

void SkinContainer::SetEquiped(bool b) {
    isEquiped = b;
    show(objStocked, !b);
    show(objEquiped, b);
    show(objAvailable, false);
}

// At most one mark shows: equipped wins over owned, and owned over can-buy.
void SkinContainer::SetChoosenState(bool on) {
    show(choosenObjectBack, on);
    show(choosenObjEquiped, on && isEquiped);
    show(choosenObjStocked, on && isBought && !isEquiped);
    show(choosenObjAvailable, on && isAvailable && !isBought && !isEquiped);
}

}  // namespace game
