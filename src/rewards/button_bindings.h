// The click listeners that a reward window adds to its buttons, kept so that they are removed
// together: a window bound again on every opening never answers a click twice.
#pragma once

#include "platform/scene/ref.h"
#include "platform/ui/selectable.h"

#include <functional>
#include <utility>
#include <vector>

namespace game::rewards {

class ButtonBindings {
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() { clear(); }

    /// Calls `fn` on every click of `button` (nothing when the button is missing).
    void add(const zx::Ref<zx::Button>& button, std::function<void()> fn,
             const zx::Lifetime* owner) {
        if (button) bound_.emplace_back(button, button->clicked.add(std::move(fn), owner));
    }
    void clear() {
        for (auto& [button, id] : bound_)
            if (button) button->clicked.remove(id);
        bound_.clear();
    }
    bool empty() const { return bound_.empty(); }

private:
    std::vector<std::pair<zx::Ref<zx::Button>, int>> bound_;
};

}  // namespace game::rewards
