#include "garage/legacy/grid_panel_rows.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(GridPanelRows);

void GridPanelRows::fields(zx::Fields& f) {
    f("panels", panels)("spacing", spacing);
}

// The page lays its children out from the top, so an anchored y is how far down a child rests.
void GridPanelRows::onEnable() {
    if (!resting_.empty()) return;
    for (int i = 0; i < object().childCount(); ++i)
        if (auto* rect = object().child(i).get<zx::RectTransform>())
            resting_.push_back({*rect, rect->anchoredPosition.y});
}

void GridPanelRows::lateUpdate() {
    for (const Resting& r : resting_) {
        if (!r.rect) continue;
        const zx::Object& moved = r.rect->object();
        float push = 0;
        for (const auto& panel : panels) {
            if (!panel || !panel->activeSelf() || panel.get() == &moved) continue;
            const auto* rect = panel->get<zx::RectTransform>();
            const auto own = std::find_if(resting_.begin(), resting_.end(),
                                          [&](const Resting& p) { return p.rect.get() == rect; });
            // What rests below the panel's top, and is not another panel of its row, moves.
            if (own == resting_.end() || r.y >= own->y) continue;
            push += rect->size().y * panel->localScale().y + spacing;
        }
        r.rect->anchoredPosition.y = r.y - push;
    }
}

}  // namespace game
