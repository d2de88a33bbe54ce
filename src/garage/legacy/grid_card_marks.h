// Marks of the grid shop's cards that the cards themselves leave to the layout: the price under
// an item for sale, read from the catalogue; the lock on a gadget slot of the current car that is
// not bought yet, and the glow of a slot that waits for the gadget the player has picked.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Object;
class Text;
}  // namespace zx

namespace game {

class SkinContainer;
class SlotContainer;

/// Shows the catalogue price of the item that a car, bomb or gun card shows.
class GridCardPrice : public zx::Component {
public:
    zx::Ref<SkinContainer> card;
    /// The card's catalogue: "cars", "bombs" or "guns".
    std::string kind;
    zx::Ref<zx::Text> price;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    void show();
    std::string shown_;
};

/// Shows `waiting` exactly while the slot waits for a gadget to be placed in it, and `locked`
/// while the current car's slot at the card's position (the digit that ends its name) is not
/// bought.
class GridSlotMarks : public zx::Component {
public:
    zx::Ref<SlotContainer> slot;
    zx::Ref<zx::Object> waiting, locked;

    void fields(zx::Fields& f) override;
    void lateUpdate() override;
};

}  // namespace game
