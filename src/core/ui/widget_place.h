// Moves a widget to a place in its parent. A copy made a moment ago has not been laid out yet, and
// its first layout would put it back where its rectangle says, so the rectangle is moved with it.
#pragma once

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace game {

inline void placeWidget(zx::Object& widget, zx::Vec2 localPosition) {
    auto* rect = widget.get<zx::RectTransform>();
    if (!rect) {
        widget.setLocalPosition(localPosition);
        return;
    }
    rect->sync();
    rect->anchoredPosition += localPosition - widget.localPosition();
    rect->sync();
}

}  // namespace game
