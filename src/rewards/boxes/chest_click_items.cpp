/*
 * Collects one reward icon, by a tap or by collect-all, and takes it off the window's bookkeeper.
 * Both paths set collected_ first, so the second of two clicks finds it set and counts nothing.
 * They differ in when the count drops: at once for a tap, after the hide clip for collect-all.
 */
#include "rewards/boxes/chest_click_items.h"

#include "core/audio/audio.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "rewards/boxes/resault_ticket.h"
#include "rewards/boxes/ticket_interface.h"

namespace game {

ZX_COMPONENT(ChestClickItems);

void ChestClickItems::fields(zx::Fields& f) {
    f("res", res)("buttonClick", buttonClick)("all", all)("anim", anim)("glow", glow)(
        "animAllButton", animAllButton);
}

void ChestClickItems::onEnable() {
    // An icon made from a template finds its window and the window's collect-all for itself.
    if (!res) res = zx::Ref<ResaultTicket>(object().getInParent<ResaultTicket>());
    if (!all && res && res->View) all = res->View->collAll;
    // Enabling again would otherwise add a second listener next to the first, so the old ones go
    // first; an icon already collected gets no tap listener back.
    onDisable();
    if (!collected_)
        click_.add(
            buttonClick, [this] { OnButtonClick(); }, this);
    all_.add(
        all, [this] { OnBtnAllClick(); }, this);
    start(glowLater());
}

void ChestClickItems::onDisable() {
    click_.clear();
    all_.clear();
}

zx::Routine ChestClickItems::glowLater() {
    // The icon may be switched off again within the frame, so the active check comes after the
    // wait.
    co_await zx::nextFrame();
    if (object().activeInHierarchy() && !glow.empty() && glow.front())
        glow.front()->play("glow_show");
}

void ChestClickItems::OnButtonClick() {
    if (collected_) return;
    collected_ = true;
    Audio::Play("gui_button_02_sn");
    if (res) --res->bookkeeper;
    click_.clear();
    start(hide(false));
}

void ChestClickItems::OnBtnAllClick() {
    if (collected_ || !object().activeInHierarchy()) return;
    collected_ = true;
    Audio::Play("gui_button_02_sn");
    start(hide(true));
}

zx::Routine ChestClickItems::hide(bool countAfter) {
    if (anim) {
        zx::Ref<zx::Animation> a = anim;
        a->play("itmHide");
        while (a && a->isPlaying()) co_await zx::nextFrame();
    }
    object().setActive(false);
    if (!countAfter) co_return;
    if (res) --res->bookkeeper;
    click_.clear();
}

}  // namespace game
