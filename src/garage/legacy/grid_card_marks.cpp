/*
 * Keeps small marks on the shop's cards in step with the state behind them by polling each frame.
 * The price is looked up again when the card's item changes; the slot marks are compared with the
 * saved slots and touched when they differ.
 */
#include "garage/legacy/grid_card_marks.h"

#include "core/save/progress.h"
#include "garage/lab/slot_container.h"
#include "garage/legacy/grid_buy_panels.h"
#include "garage/legacy/skin_container.h"
#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(GridCardPrice);
ZX_COMPONENT(GridSlotMarks);

void GridCardPrice::fields(zx::Fields& f) {
    f("card", card)("kind", kind)("price", price);
}

void GridCardPrice::onEnable() {
    // A wrong word is logged at each enabling, while show() then returns without touching the
    // text.
    if (!GridItemKind::forWord(kind))
        zx::log::error("{}: no catalogue \"{}\" (cars, bombs or guns)", object().path(), kind);
    show();
}

void GridCardPrice::update() {
    if (card && card->currentItemType != shown_) show();
}

void GridCardPrice::show() {
    const GridItemKind* catalogue = GridItemKind::forWord(kind);
    if (!card || !price || !catalogue) return;
    // Remembered even when the catalogue has no such item, so update() does not repeat a failed
    // search each frame.
    shown_ = card->currentItemType;
    const ShopManager::Item* item = catalogue->find(shown_);
    price->text = item ? std::to_string(item->price) : std::string();
}

namespace {

void showOnly(const zx::Ref<zx::Object>& mark, bool show) {
    if (mark && mark->activeSelf() != show) mark->setActive(show);
}

}  // namespace

void GridSlotMarks::fields(zx::Fields& f) {
    f("slot", slot)("waiting", waiting)("locked", locked);
}

void GridSlotMarks::lateUpdate() {
    if (!slot) return;
    showOnly(waiting, slot->isWaiting);
    const auto* slots = Progress::shop().carData.Slots();
    const int index = positionOf(object().name()) - 1;
    // Position 3 reads element 2. Missing slots or an index out of range count as not bought, so
    // the lock shows.
    const bool bought =
        slots && index >= 0 && index < int(slots->size()) && (*slots)[size_t(index)].IsBought;
    showOnly(locked, !bought);
}

}  // namespace game
