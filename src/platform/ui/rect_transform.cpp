/*
 * Works out where an element lies from its anchors, pivot and offsets, recursing through parent
 * rectangles up to the root canvas. Sizes and positions are computed on demand; only the link to
 * the parent or root canvas is cached. The object's own local position is a second way to move an
 * element, and sync reconciles the two.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace zx {

ZX_COMPONENT(RectTransform);

void RectTransform::fields(Fields& f) {
    f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)(
        "anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta);
}

void RectTransform::awake() {
    lastLocal_ = object().localPosition();
}

// The cached link holds until the object structure's version changes, so the lookups are not
// repeated for every query.
const RectTransform::Place& RectTransform::place() const {
    if (place_.version == Object::structureVersion()) return place_;
    Place found;
    const Canvas* own = object().get<Canvas>();
    if (own && own->isRoot()) {
        found.rootCanvas = own;
    } else if (Object* p = object().parent()) {
        found.parent = p->get<RectTransform>();
        // A canvas makes its rectangle when its first element asks for it.
        if (!found.parent && p->get<Canvas>()) found.parent = &p->getOrAdd<RectTransform>();
    }
    found.version = Object::structureVersion();  // after the rectangle a canvas may have made
    place_ = found;
    return place_;
}

RectTransform* RectTransform::parentRect() const {
    return place().parent;
}

// Climbs all the way up and keeps the last canvas found, so nested canvases yield the outermost.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (Object* o = &object(); o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) found = c;
    return found;
}

// The rectangle is relative to the pivot. With a parent 400 wide, anchors 0.25 to 0.75 and
// sizeDelta 20, the width is 220, and a centred pivot gives -110..110. A root canvas ignores all
// of this and takes the canvas size.
Rect RectTransform::rect() const {
    Vec2 size;
    Vec2 piv = pivot;
    if (const Canvas* root = place().rootCanvas) {
        size = root->size();
        piv = Vec2(0.5f);
    } else {
        const RectTransform* parent = parentRect();
        const Vec2 parentSize = parent ? parent->size() : Vec2(0.0f);
        size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    }
    return {-piv * size, (Vec2(1.0f) - piv) * size};
}

void RectTransform::setSize(Vec2 size) {
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->size() : Vec2(0.0f);
    // Inverse of the size in rect: to be 300 wide while stretched over a parent of 400, sizeDelta
    // becomes -100.
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    sizeDelta = Vec2(0.0f);
    anchoredPosition = Vec2(0.0f);
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vec2(0.0f);
    const Rect pr = parent->rect();
    // The point in the parent's space that anchoredPosition counts from: the pivot's share of the
    // way between the two anchors.
    return pr.min + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 RectTransform::localPivot() const {
    const Vec2 local = object().localPosition();
    // An object moved directly since the last sync is already at its new place, though
    // anchoredPosition does not know it yet.
    if (synced_ && local != lastLocal_) return local;
    return anchorReference() + anchoredPosition;
}

Affine RectTransform::toCanvas() const {
    const Object& o = object();
    // A root's rectangle is centred on its pivot, so moving it by half its size makes canvas
    // coordinates run from 0 to the size.
    if (const Canvas* root = place().rootCanvas)
        return Affine::trs(root->size() * 0.5f, 0.0f, Vec2(1.0f));
    const Affine local = Affine::trs(localPivot(), o.localRotation(), o.localScale());
    const RectTransform* parent = parentRect();
    return parent ? parent->toCanvas() * local : local;
}

Rect RectTransform::canvasRect() const {
    const Affine m = toCanvas();
    const Rect r = rect();
    // All four corners are needed, because under rotation any of them can be the outermost.
    const Vec2 corners[4] = {m.apply(r.min), m.apply({r.max.x, r.min.y}), m.apply(r.max),
                             m.apply({r.min.x, r.max.y})};
    Rect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.min = glm::min(out.min, c);
        out.max = glm::max(out.max, c);
    }
    return out;
}

void RectTransform::setCanvasPosition(Vec2 p) {
    const RectTransform* parent = parentRect();
    // Goes back through the parent's transform, as anchoredPosition is measured in the parent's
    // space.
    const Vec2 local = parent ? parent->toCanvas().inverse().apply(p) : p;
    anchoredPosition = local - anchorReference();
    sync();
}

void RectTransform::sync() {
    const Vec2 local = object().localPosition();
    // A direct move since the last sync wins and is turned into anchoredPosition. On the first
    // sync the anchored position wins instead. If only the parent changed, the offset stays and
    // the object is moved to follow its anchors.
    if (synced_ && local != lastLocal_) anchoredPosition = local - anchorReference();
    const Vec2 laidOut = anchorReference() + anchoredPosition;
    lastLocal_ = laidOut;
    synced_ = true;
    if (laidOut != local) object().setLocalPosition(laidOut);
}

}  // namespace zx
