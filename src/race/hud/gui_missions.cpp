/*
 * Writes a value and its maximum into two pairs of labels and a fill image, skipping references
 * that are unset.
 */
#include "race/hud/gui_missions.h"

#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <string>

namespace game {

ZX_COMPONENT(GuiMissions);

void GuiMissions::fields(zx::Fields& f) {
    f("star", star)("rootObj", rootObj)("textCurrentBack", textCurrentBack)(
        "textCurrentFront", textCurrentFront)("textMaxBack", textMaxBack)(
        "textMaxFront", textMaxFront)("fill", fill)("maxValue", maxValue)("isActive", isActive);
}

void GuiMissions::UpdateValues(int value) {
    const std::string current = std::to_string(value);
    const std::string max = "/" + std::to_string(maxValue);
    for (const auto& t : {textCurrentBack, textCurrentFront})
        if (t) t->text = current;
    for (const auto& t : {textMaxBack, textMaxFront})
        if (t) t->text = max;
    // With 3 of 12 the fill is 0.25; with 15 of 12 the label reads "15" but the fill stops at 1.
    // The maximum is tested first to keep 0 out of the division.
    if (fill)
        fill->fillAmount =
            maxValue > 0 ? std::clamp(float(value) / float(maxValue), 0.0f, 1.0f) : 0.0f;
}

}  // namespace game
