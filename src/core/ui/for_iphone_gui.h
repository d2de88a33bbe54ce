// Moves a screen's outermost controls in from the edges on the one phone screen, 2436 pixels wide,
// whose rounded corners and notch would cover them.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"

namespace game {

class ForIphoneGui : public zx::Component {
public:
    static constexpr int kScreenWidth = 2436;  ///< Pixels.

    /// The controls belong to the retained-mode kit (`left`, `right`), else to the older one.
    bool ThisGui = false;
    zx::Ref<zx::RectTransform> left;
    zx::Ref<zx::RectTransform> right;
    zx::Ref<zx::Object> leftF;
    zx::Ref<zx::Object> rightF;

    void fields(zx::Fields& f) override {
        f("ThisGui", ThisGui)("left", left)("right", right)("leftF", leftF)("rightF", rightF);
    }
    void onStart() override;
};

}  // namespace game
