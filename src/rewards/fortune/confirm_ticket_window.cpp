/*
 * Creates the dialog from its template, fills in the price and hands the player's answer to the
 * caller's callback. Show stores the callback and price that onStart and fillPrice use later. The
 * buttons, the inner game state and destruction all lead to close, which answers once.
 */
#include "rewards/fortune/confirm_ticket_window.h"

#include "core/game/game.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "rewards/reward_text.h"

namespace game {

ZX_COMPONENT(Confirm_ticket_window);

void Confirm_ticket_window::fields(zx::Fields& f) {
    f("descriptionText", descriptionText)("giftCosts", giftCosts)("btn_close", btn_close)(
        "btn_yes", btn_yes)("btn_no", btn_no);
}

void Confirm_ticket_window::Show(std::function<void(bool)> callback, const std::string& price) {
    zx::Object* made = zx::engine().system<zx::Resources>().instantiate(templateName);
    Confirm_ticket_window* dialog =
        made ? made->getInChildren<Confirm_ticket_window>(true) : nullptr;
    // Without a dialog the caller still gets its answer, a no.
    if (!dialog) {
        if (callback) callback(false);
        return;
    }
    dialog->action_ = std::move(callback);
    dialog->price_ = price;
    open_ = dialog;
    zx::Ref<Confirm_ticket_window> ref(dialog);
    Game::PushInnerState(innerState, [ref] {
        if (ref) ref->close(false);
    });
}

void Confirm_ticket_window::onStart() {
    bindings_.add(
        btn_close, [this] { close(false); }, this);
    bindings_.add(
        btn_no, [this] { close(false); }, this);
    bindings_.add(
        btn_yes, [this] { close(true); }, this);
    if (giftCosts) giftCosts->text = price_;
    start(fillPrice());
}

zx::Routine Confirm_ticket_window::fillPrice() {
    // The description is read once the language has filled it in, on the first frame.
    co_await zx::nextFrame();
    if (!descriptionText) co_return;
    originText_ = descriptionText->text;
    descriptionText->text = rewards::fillStars(originText_, price_);
}

void Confirm_ticket_window::close(bool yes) {
    if (answered_) return;
    // Set before the object is destroyed and the state popped, since both can lead back here; a
    // second call would otherwise answer again.
    answered_ = true;
    isYes_ = yes;
    bindings_.clear();
    object().destroy();
    Game::PopInnerState(innerState, false);
    if (open_ == this) open_ = nullptr;
    if (action_) {
        // The callback is moved out and called last, when open_ is already cleared, so it may open
        // another dialog.
        std::function<void(bool)> a = std::move(action_);
        action_ = {};
        a(isYes_);
    }
}

void Confirm_ticket_window::onDestroy() {
    if (!answered_) close(false);
    // The comparison keeps a newer dialog registered when an older one is destroyed.
    if (open_ == this) open_ = nullptr;
}

}  // namespace game
