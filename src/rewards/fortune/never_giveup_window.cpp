/*
 * Opens a gift window from a template and settles its single payout. Init hands the new window the
 * close callback and pushes an inner state whose handler closes it; both buttons end in
 * CloseWindow, which pops that state and destroys the object, and onDestroy then runs the
 * callback.
 */
#include "rewards/fortune/never_giveup_window.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

namespace game {

ZX_COMPONENT(Never_giveup_window);

void Never_giveup_window::Init(std::function<void()> onClose) {
    zx::Object* made = zx::engine().system<zx::Resources>().instantiate(templateName);
    Never_giveup_window* w = made ? made->getInChildren<Never_giveup_window>(true) : nullptr;
    if (!w) {
        // With no window to close later, the callback runs at once, so the caller still gets its
        // answer.
        if (onClose) onClose();
        return;
    }
    w->onCloseAction_ = std::move(onClose);
    zx::Ref<Never_giveup_window> ref(w);
    Game::PushInnerState(innerState, [ref] {
        if (ref) ref->CloseWindow();
    });
}

void Never_giveup_window::onEnable() {
    bindings_.clear();
    bindings_.add(
        btn_close, [this] { CloseWindow(); }, this);
    bindings_.add(
        btn_getit, [this] { OnGetIt(); }, this);
}

void Never_giveup_window::onDisable() {
    bindings_.clear();
}

void Never_giveup_window::OnGetIt() {
    // The flag is set before the tickets are added, so a repeated press cannot pay twice.
    if (given_) return;
    given_ = true;
    Progress::levels().tickets += giftTickets;
    Audio::Play("bns_health_man_01_sn");
    CloseWindow();
}

void Never_giveup_window::CloseWindow() {
    Game::PopInnerState(innerState, false);
    bindings_.clear();
    object().destroy();
}

void Never_giveup_window::onDestroy() {
    if (onCloseAction_) {
        // Moved out and cleared before the call, so the callback runs once at most.
        std::function<void()> a = std::move(onCloseAction_);
        onCloseAction_ = {};
        a();
    }
}

}  // namespace game
