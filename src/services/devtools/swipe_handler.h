// Watches the touches for a swipe of several fingers at once: down the screen shows the debug
// panel, up hides it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"

#include <utility>
#include <vector>

namespace game {

class SwipeHandler : public zx::Component {
public:
    /// Share of the screen height that every finger must travel.
    static constexpr float kTravel = 0.3f;

    zx::Event<> onShow;
    zx::Event<> onHide;
    int minTouchCount = 3;
    /// Finger id and where it went down, in screen pixels with y growing upwards.
    std::vector<std::pair<int, zx::Vec2>> allTouches;

    void fields(zx::Fields& f) override { f("minTouchCount", minTouchCount); }
    void SetTouchCount(int n) { minTouchCount = n; }
    void update() override;

private:
    bool swiped(bool down) const;
};

}  // namespace game
