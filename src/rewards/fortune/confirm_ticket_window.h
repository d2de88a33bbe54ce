// The dialog that asks before a fortune ticket is bought for rubies.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <string>

namespace zx {
class Button;
class Text;
}  // namespace zx

namespace game {

/// The dialog that asks before a ticket is bought; answers true for yes, false for no or close.
class Confirm_ticket_window : public zx::Component {
public:
    static constexpr const char* templateName = "GUI/Confirm_tickets_window";
    static constexpr const char* innerState = "ticket_window";

    zx::Ref<zx::Text> descriptionText, giftCosts;
    zx::Ref<zx::Button> btn_close, btn_yes, btn_no;

    static void Show(std::function<void(bool)> callback, const std::string& giftPrice);
    static bool IsOpen() { return open_ != nullptr; }

    void fields(zx::Fields& f) override;
    void onStart() override;
    void onDestroy() override;
    void close(bool yes);

private:
    zx::Routine fillPrice();

    static inline Confirm_ticket_window* open_ = nullptr;
    std::function<void(bool)> action_;
    std::string price_, originText_;
    bool isYes_ = false, answered_ = false;
    rewards::ButtonBindings bindings_;
};

}  // namespace game
