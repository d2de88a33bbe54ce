// The bar of the older mission layer in the race HUD: the current value over a maximum.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace zx {
class Image;
class Text;
}  // namespace zx

namespace game {

class GuiMissions : public zx::Component {
public:
    zx::Ref<zx::Object> star, rootObj;
    zx::Ref<zx::Text> textCurrentBack, textCurrentFront, textMaxBack, textMaxFront;
    zx::Ref<zx::Image> fill;
    int maxValue = 0;
    bool isActive = true;

    void fields(zx::Fields& f) override;
    /// A maximum of 0 leaves the bar empty.
    void UpdateValues(int value);
    void Setup(int, int, zx::Object*) {}
    void Clear() {}
};

}  // namespace game
