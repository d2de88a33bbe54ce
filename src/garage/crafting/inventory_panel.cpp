/*
 * Shows the stock of crafting materials in a panel that opens and closes, and can mark chosen
 * materials red. isOpened decides what Show and Hide do, so it has to agree with whether the panel
 * is visible. Opening resets the colours and rereads the counts from the save.
 */
#include "garage/crafting/inventory_panel.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <string>

namespace game {

void InventoryPanel::fields(zx::Fields& f) {
    f("types", types)("anim", anim)("buttonClose", buttonClose)("isOpened", isOpened);
}

void InventoryPanel::onEnable() {
    if (buttonClose) closeListener_ = buttonClose->clicked.add([this] { PressHide(); }, this);
    // Open is what shows: a panel that starts hidden opens at its first Show.
    const zx::Object* p = panel();
    // The panel's real state replaces the scene's value; with no animation there is no panel to
    // ask, and it counts as open.
    isOpened = p ? p->activeSelf() : true;
}

void InventoryPanel::handlers(zx::Handlers& h) {
    h("Show", [this] { Show(); });
}

void InventoryPanel::onDisable() {
    if (buttonClose) buttonClose->clicked.remove(closeListener_);
}

zx::Object* InventoryPanel::panel() const {
    return anim ? &anim->object() : nullptr;
}

void InventoryPanel::SetItems() {
    for (Entry& e : types) {
        const save::Shop::CraftSystemItem* item = Progress::shop().CraftItems[e.Type];
        // A material without a record shows "x0".
        if (e.text) e.text->text = "x" + std::to_string(item ? item->count : 0);
    }
}

void InventoryPanel::whiten() {
    for (Entry& e : types)
        if (e.text) e.text->color = zx::Color{1, 1, 1, 1};
}

void InventoryPanel::Show() {
    if (zx::Object* p = panel()) p->setActive(true);
    // Show works as a toggle: called on an open panel, it closes it.
    if (isOpened) {
        Hide();
        Audio::PlayAsync("gui_screen_on");
        return;
    }
    whiten();
    isOpened = true;
    SetItems();
    if (anim) anim->play("inventory_show");
}

void InventoryPanel::Hide() {
    if (!isOpened) return;
    isOpened = false;
    if (anim) anim->play("inventory_hide");
    if (zx::Object* p = panel()) p->setActive(false);
}

void InventoryPanel::PressHide() {
    Audio::PlayAsync("gui_screen_on");
    Hide();
}

void InventoryPanel::ShowWithColoredItems(const std::vector<ItemType>& list) {
    // An open panel is just whitened, since Show would close it. Both branches clear the old marks
    // before the red is applied.
    if (isOpened)
        whiten();
    else
        Show();
    for (Entry& e : types)
        if (e.text && std::find(list.begin(), list.end(), e.Type) != list.end())
            e.text->color = zx::Color{1, 0, 0, 1};
}

ZX_COMPONENT(InventoryPanel);

}  // namespace game
