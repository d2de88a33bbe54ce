/*
 * Projects the target's world position plus the offset to the screen and then to the canvas, and
 * can scale the element with the target.
 */
#include "garage/lab/ui_world_anchor.h"

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace game {

ZX_COMPONENT(UiWorldAnchor);

void UiWorldAnchor::fields(zx::Fields& f) {
    f("target", target)("camera", camera)("offset", offset)("followScale", followScale)(
        "referenceScale", referenceScale);
}

void UiWorldAnchor::place() {
    auto* rect = object().get<zx::RectTransform>();
    const zx::UiSystem* ui = engine().findSystem<zx::UiSystem>();
    if (!rect || !target || !camera || !ui || !camera->isActiveAndEnabled()) return;
    const zx::Vec2 world = target->position() + offset;
    rect->setCanvasPosition(ui->screenToCanvas(camera->worldToScreen(world)));
    // The position is already set here, so a zero or negative reference merely turns scaling off.
    if (!followScale || referenceScale <= 0.0f) return;
    // A target at 1.5 with a reference of 0.75 gives 2 on both axes.
    const float s = target->lossyScale().x / referenceScale;
    object().setLocalScale({s, s});
}

}  // namespace game
