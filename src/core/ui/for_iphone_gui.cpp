/*
 * Moves a left and a right element once, at start, on screens exactly kScreenWidth wide. ThisGui
 * picks the kit, and the directions differ: rects move 50 units towards each other, older widgets
 * 70 units apart.
 */
#include "core/ui/for_iphone_gui.h"

#include "platform/device/screen_control.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {
namespace {

constexpr float kRectShift = 50;    ///< Canvas units.
constexpr float kWidgetShift = 70;  ///< Local units of the older kit.

// An empty reference is skipped, so either side may be left unset.
void shiftRect(zx::Ref<zx::RectTransform>& rect, float dx) {
    if (rect) rect->anchoredPosition.x += dx;
}

void shiftWidget(zx::Ref<zx::Object>& widget, float dx) {
    if (widget) widget->setLocalPosition(widget->localPosition() + zx::Vec2(dx, 0));
}

}  // namespace

void ForIphoneGui::onStart() {
    if (engine().system<zx::ScreenControl>().width() != kScreenWidth) return;
    if (ThisGui) {
        shiftRect(left, kRectShift);
        shiftRect(right, -kRectShift);
    } else {
        shiftWidget(leftF, -kWidgetShift);
        shiftWidget(rightF, kWidgetShift);
    }
}

ZX_COMPONENT(ForIphoneGui);

}  // namespace game
