/*
 * Passes each pointer notification on to its list of scene-configured calls. An empty list marks
 * the event as unheard, so the element does not swallow it.
 */
#include "platform/ui/pointer_trigger.h"

#include "platform/input/input.h"
#include "platform/scene/registry.h"

namespace zx {

ZX_COMPONENT(PointerTrigger);

void PointerTrigger::fields(Fields& f) {
    f("whenDown", whenDown)("whenUp", whenUp)("whenClick", whenClick)("whenEnter", whenEnter)(
        "whenExit", whenExit)("whenDragStarts", whenDragStarts)("whenDragEnds", whenDragEnds);
}

// The flag is set on the event itself, which the caller reads after the notification returns.
void PointerTrigger::run(const std::vector<PersistentCall>& calls, const PointerEvent& e) {
    if (calls.empty()) {
        e.unheard = true;
        return;
    }
    invokeAll(calls);
}

// With release calls but no press calls it returns without marking the event unheard, so the press
// counts as taken here and the release will arrive.
void PointerTrigger::onPointerDown(const PointerEvent& e) {
    // The release reaches only what took the press.
    if (whenDown.empty() && !whenUp.empty()) return;
    run(whenDown, e);
}
void PointerTrigger::onPointerUp(const PointerEvent& e) {
    run(whenUp, e);
}
void PointerTrigger::onPointerClick(const PointerEvent& e) {
    run(whenClick, e);
}
void PointerTrigger::onPointerEnter(const PointerEvent& e) {
    run(whenEnter, e);
}
void PointerTrigger::onPointerExit(const PointerEvent& e) {
    run(whenExit, e);
}
void PointerTrigger::onBeginDrag(const PointerEvent& e) {
    run(whenDragStarts, e);
}
void PointerTrigger::onEndDrag(const PointerEvent& e) {
    run(whenDragEnds, e);
}

}  // namespace zx
