// One reward icon thrown out of a chest: it glows until the player collects it with a tap or
// with the window's collect-all, and then counts down the window's rewards left, once.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <vector>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class ResaultTicket;

class ChestClickItems : public zx::Component {
public:
    zx::Ref<ResaultTicket> res;
    zx::Ref<zx::Button> buttonClick;
    zx::Ref<zx::Button> all;  ///< The window's collect-all button.
    zx::Ref<zx::Animation> anim;
    std::vector<zx::Ref<zx::Animation>> glow;
    zx::Ref<zx::Object> animAllButton;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// Collected by a tap on the icon.
    void OnButtonClick();
    /// Collected by collect-all; only while the icon shows.
    void OnBtnAllClick();
    bool collected() const { return collected_; }

private:
    zx::Routine glowLater();
    zx::Routine hide(bool countAfter);

    bool collected_ = false;
    rewards::ButtonBindings click_, all_;
};

}  // namespace game
