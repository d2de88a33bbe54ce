// The level map's button of the slot machine: it shows the spins to use and opens the machine.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Text;
}

namespace game {

class SlotMachineOpener : public zx::Component {
public:
    zx::Ref<zx::Object> window;  ///< The machine's root, inactive while it is closed.
    zx::Ref<zx::Text> count;     ///< The spins, on the button's badge.
    zx::Ref<zx::Object> badge;

    void fields(zx::Fields& f) override { f("window", window)("count", count)("badge", badge); }
    void handlers(zx::Handlers& h) override;
    void update() override;
    void Open();
};

}  // namespace game
