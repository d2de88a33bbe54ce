// The consolation after repeated defeats: a window that gives fortune tickets.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <functional>

namespace zx {
class Button;
}  // namespace zx

namespace game {

/// The consolation after repeated defeats: three fortune tickets for the taking.
class Never_giveup_window : public zx::Component {
public:
    static constexpr const char* templateName = "GUI/Never_giveup_window";
    static constexpr const char* innerState = "never_giveup";
    static constexpr int giftTickets = 3;

    zx::Ref<zx::Button> btn_close, btn_getit;

    static void Init(std::function<void()> onClose);

    void fields(zx::Fields& f) override { f("btn_close", btn_close)("btn_getit", btn_getit); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void OnGetIt();
    void CloseWindow();

private:
    std::function<void()> onCloseAction_;
    bool given_ = false;
    rewards::ButtonBindings bindings_;
};

}  // namespace game
