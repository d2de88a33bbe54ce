// Relays the presses on its UI object to two actions: the dimmed background of the developer
// dialogs closes the dialog on screen through it.
#pragma once

#include "platform/scene/component.h"

#include <functional>

namespace game {

class InputHandler : public zx::Component {
public:
    bool pointerDown = false;
    std::function<void()> pointerUpAction;
    std::function<void()> pointerDownAction;

    void fields(zx::Fields& f) override { f("pointerDown", pointerDown); }
    void SetPointerUpAction(std::function<void()> action) { pointerUpAction = std::move(action); }
    void SetPointerDownAction(std::function<void()> action) {
        pointerDownAction = std::move(action);
    }
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
};

}  // namespace game
