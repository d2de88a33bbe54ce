#include "rewards/slots/slot_machine_opener.h"

#include "core/save/progress.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "rewards/slots/slot_machine_camera_controller.h"

namespace game {

ZX_COMPONENT(SlotMachineOpener);

void SlotMachineOpener::handlers(zx::Handlers& h) {
    h("Open", [this] { Open(); });
}

void SlotMachineOpener::update() {
    const int spins = Progress::shop().spins;
    if (badge) badge->setActive(spins > 0);
    if (count) count->text = std::to_string(spins);
}

void SlotMachineOpener::Open() {
    // A machine that is open, or still folding away, takes no second opening.
    if (!window || window->activeSelf()) return;
    window->setActive(true);
}

}  // namespace game
