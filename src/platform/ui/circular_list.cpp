/*
 * Finds the entry nearest the middle of a scroll view and, when looping, moves entries from one
 * end of the content to the other. Both jobs compare centres in canvas space along a single axis,
 * picked from the scroll view's directions. Wrapping runs in lateUpdate and changes entry
 * positions only, never the child order, so the ids taken from child indices stay valid.
 */
#include "platform/ui/circular_list.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include <limits>

namespace zx {

ZX_COMPONENT(CircularList);

void CircularList::fields(Fields& f) {
    f("scroll", scroll)("loop", loop);
}

ScrollRect* CircularList::view() const {
    if (ScrollRect* s = scroll.get()) return s;
    return object().get<ScrollRect>();
}

// Vertical wins when both directions are on, when neither is, and when there is no view.
bool CircularList::vertical() const {
    const ScrollRect* s = view();
    return !s || s->vertical || !s->horizontal;
}

// Ids count inactive children too, as in centredId, whose -1 gives null here.
Object* CircularList::entry(int id) const {
    const ScrollRect* s = view();
    if (!s || !s->content || id < 0 || id >= s->content->object().childCount()) return nullptr;
    return &s->content->object().child(id);
}

int CircularList::centredId() const {
    const ScrollRect* s = view();
    if (!s || !s->content) return -1;
    const RectTransform* port =
        s->viewport ? s->viewport.get() : &s->object().getOrAdd<RectTransform>();
    const int axis = vertical() ? 1 : 0;
    const float centre = port->canvasRect().center()[axis];
    const Object& content = s->content->object();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < content.childCount(); ++i) {
        const Object& e = content.child(i);
        const RectTransform* rt = e.get<RectTransform>();
        if (!e.activeSelf() || !rt) continue;
        const float d = std::abs(rt->canvasRect().center()[axis] - centre);
        // The strict comparison keeps the lower index when two entries are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void CircularList::lateUpdate() {
    if (loop) wrap();
}

void CircularList::wrap() {
    ScrollRect* s = view();
    if (!s || !s->content) return;
    const RectTransform* port =
        s->viewport ? s->viewport.get() : &s->object().getOrAdd<RectTransform>();
    const int axis = vertical() ? 1 : 0;
    Object& content = s->content->object();
    std::vector<RectTransform*> entries;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (int i = 0; i < content.childCount(); ++i)
        if (RectTransform* rt = content.child(i).get<RectTransform>();
            rt && content.child(i).activeSelf()) {
            entries.push_back(rt);
            const float c = rt->canvasRect().center()[axis];
            lo = std::min(lo, c);
            hi = std::max(hi, c);
        }
    // A single entry would make the division below divide by zero.
    if (entries.size() < 2) return;
    // The ring is as long as the entries plus one step, so the seam looks like any other gap.
    const float step = (hi - lo) / float(entries.size() - 1);
    const float ring = hi - lo + step;
    const float centre = port->canvasRect().center()[axis];
    // Entries more than half a ring from the centre jump by one whole ring. Four entries 100 apart
    // give a ring of 400, so one at +210 moves to -190. An entry moves at most one ring per call.
    for (RectTransform* rt : entries) {
        Vec2 p = rt->canvasPosition();
        const float d = rt->canvasRect().center()[axis] - centre;
        if (d > ring * 0.5f)
            p[axis] -= ring;
        else if (d < -ring * 0.5f)
            p[axis] += ring;
        else
            continue;
        rt->setCanvasPosition(p);
    }
}

}  // namespace zx
