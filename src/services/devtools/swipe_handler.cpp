#include "services/devtools/swipe_handler.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

namespace {

/// Pixels of rounding forgiven in the travel.
constexpr float kSlack = 0.01f;

/// Touches of the screen (the mouse is not a finger), y measured upwards as the swipe counts it.
std::vector<std::pair<const zx::Pointer*, zx::Vec2>> touches(const zx::Input& input) {
    std::vector<std::pair<const zx::Pointer*, zx::Vec2>> out;
    for (const zx::Pointer& p : input.pointers())
        if (!p.isMouse)
            out.emplace_back(&p,
                             zx::Vec2(p.position.x, float(input.screenHeight()) - p.position.y));
    return out;
}

}  // namespace

void SwipeHandler::update() {
    const zx::Input& input = engine().system<zx::Input>();
    for (const auto& [p, at] : touches(input)) {
        const int id = p->id;
        if (p->pressedThisFrame) allTouches.emplace_back(id, at);
        if (p->releasedThisFrame)
            std::erase_if(allTouches, [id](const auto& t) { return t.first == id; });
    }
    if (int(allTouches.size()) < minTouchCount) return;
    if (swiped(true))
        onShow();
    else if (swiped(false))
        onHide();
}

bool SwipeHandler::swiped(bool down) const {
    const zx::Input& input = engine().system<zx::Input>();
    const auto now = touches(input);
    if (now.size() != allTouches.size()) return false;
    const float need = kTravel * float(input.screenHeight());
    return std::all_of(now.begin(), now.end(), [&](const auto& touch) {
        const auto start = std::find_if(allTouches.begin(), allTouches.end(),
                                        [&](const auto& t) { return t.first == touch.first->id; });
        const float startY = start != allTouches.end() ? start->second.y : 0.0f;
        const float travel = down ? startY - touch.second.y : touch.second.y - startY;
        // A hair of slack, so that exactly the share counts whatever the rounding of pixels.
        return travel + kSlack >= need;
    });
}

ZX_COMPONENT(SwipeHandler);

}  // namespace game
