// The flow of a grid shop page's rows: a detail panel opens under its card's row and pushes the
// rows beneath it down, so that the page's rows stand close together while no panel is open and
// every card stays in sight and can be clicked while one is.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Object;
class RectTransform;
}  // namespace zx

namespace game {

class GridPanelRows : public zx::Component {
public:
    /// The page's detail panels, each laid out where it opens under its row.
    std::vector<zx::Ref<zx::Object>> panels;
    /// Space between an open panel and the row it pushes down.
    float spacing = 16;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void lateUpdate() override;

private:
    struct Resting {
        zx::Ref<zx::RectTransform> rect;
        float y;  ///< Its anchored position while no panel is open.
    };
    std::vector<Resting> resting_;
};

}  // namespace game
