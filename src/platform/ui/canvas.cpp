/*
 * Keeps each canvas listed with the UI system while it is enabled, and derives its size and scale
 * from the current screen size on every call, so nothing has to be refreshed after a resize.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace zx {

ZX_COMPONENT(Canvas);
ZX_COMPONENT(CanvasGroup);

void Canvas::fields(Fields& f) {
    f("sortOrder", sortOrder);
}

void Canvas::onEnable() {
    engine().system<UiSystem>().addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiSystem* ui = engine().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

bool Canvas::isRoot() const {
    for (Object* o = object().parent(); o; o = o->parent())
        if (o->get<Canvas>()) return false;
    return true;
}

Vec2 Canvas::sizeFor(Vec2 screen) {
    return screen / scaleFor(screen);
}

// The smaller ratio wins, so both reference sides fit: 1024 x 768 gives min(0.8, 1.07) = 0.8, from
// which sizeFor gets 1280 x 960. A zero-sized screen falls back to 1, which keeps sizeFor from
// dividing by zero.
float Canvas::scaleFor(Vec2 screen) {
    const float s = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
    return s > 0.0f ? s : 1.0f;
}

Vec2 Canvas::size() const {
    return sizeFor(engine().system<UiSystem>().screenSize());
}

float Canvas::scale() const {
    return scaleFor(engine().system<UiSystem>().screenSize());
}

void CanvasGroup::fields(Fields& f) {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts)(
        "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace zx
