// Calls set in a scene for the pointer notifications of an element: a list's drag start and end,
// a press on a picture.
#pragma once

#include "platform/ui/selectable.h"

namespace zx {

class PointerTrigger : public Component {
public:
    /// Calls made when the element is pressed, released, clicked, entered, left, and when a drag
    /// on it starts and ends.
    std::vector<PersistentCall> whenDown, whenUp, whenClick, whenEnter, whenExit, whenDragStarts,
        whenDragEnds;

    void fields(Fields& f) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

private:
    /// Runs the calls; an empty list leaves the event to the elements above.
    void run(const std::vector<PersistentCall>& calls, const PointerEvent& e);
};

}  // namespace zx
