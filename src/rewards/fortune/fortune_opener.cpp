/*
 * Copies the saved ticket count to the button on each update and opens the wheel with that count.
 */
#include "rewards/fortune/fortune_opener.h"

#include "core/save/progress.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "rewards/fortune/fortune.h"

namespace game {

ZX_COMPONENT(FortuneOpener);

void FortuneOpener::handlers(zx::Handlers& h) {
    h("Open", [this] { Open(); });
}

void FortuneOpener::update() {
    const int tickets = Progress::levels().tickets;
    if (badge) badge->setActive(tickets > 0);
    if (count) count->text = std::to_string(tickets);
}

void FortuneOpener::Open() {
    // The empty callback asks for no action when the player leaves.
    Fortune::ShowWheel(Progress::levels().tickets, {});
}

}  // namespace game
