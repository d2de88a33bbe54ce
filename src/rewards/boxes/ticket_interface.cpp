/*
 * Watches the chests and the reward count each frame and drives the collect button and the
 * closing. update shows the button once a chest has thrown its icons out, and starts the closing
 * when bookkeeper reaches 0. chek and finals make each of these happen once, as nothing here sets
 * them again. Collect-all opens the closed chests, then collects their icons after a delay.
 */
#include "rewards/boxes/ticket_interface.h"

#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "rewards/boxes/chest_click_items.h"
#include "rewards/boxes/chest_container.h"
#include "rewards/boxes/resault_ticket.h"

namespace game {

ZX_COMPONENT(TicketInterface);

namespace {

/// Seconds of game time from collect-all to the collecting of the icons it threw out.
constexpr double kCollectAllDelay = 2.0;
constexpr double kCloseDelay = 0.5;

}  // namespace

void TicketInterface::fields(zx::Fields& f) {
    f("Chests", Chests)("res", res)("btn", btn)("Button", Button)("collAll", collAll)(
        "itemsList", itemsList)("chek", chek)("finals", finals);
}

void TicketInterface::awake() {
    if (!itemsList.empty()) return;
    for (const zx::Ref<ChestContainer>& c : Chests)
        if (c)
            for (ChestClickItems* item : c->object().getAllInChildren<ChestClickItems>(true))
                itemsList.emplace_back(item);
}

void TicketInterface::onEnable() {
    bindings_.clear();
    bindings_.add(
        collAll, [this] { OnCollectAll(); }, this);
}

void TicketInterface::onDisable() {
    bindings_.clear();
}

void TicketInterface::Change(int index, CraftSystemSettings::ItemType itemz,
                             HudBox::BoxType typez) {
    if (index >= 0 && size_t(index) < Chests.size() && Chests[size_t(index)])
        Chests[size_t(index)]->SetTypes(itemz, typez);
}

int TicketInterface::filledChests() const {
    int n = 0;
    for (const zx::Ref<ChestContainer>& c : Chests)
        if (c && !c->itm.empty()) ++n;
    return n;
}

void TicketInterface::update() {
    if (chek) {
        // The first n entries are read below, so filled chests must stand at the front of Chests.
        const int n = filledChests();
        for (int i = 0; i < n && chek; ++i) {
            const ChestContainer& c = *Chests[size_t(i)];
            // SetTypes leaves the first icon off and the opening turns it on, which makes it the
            // sign of an opened chest.
            if (c.itm.front() && c.itm.front()->activeSelf()) {
                chek = false;
                if (Button) Button->setActive(true);
                if (btn) btn->play();
            }
        }
    }
    if (res && res->bookkeeper <= 0 && finals) {
        finals = false;
        start(closing());
    }
}

void TicketInterface::OnCollectAll() {
    for (int k = 1; k <= int(Chests.size()); ++k) {
        ChestContainer* c = Chests[size_t(k - 1)].get();
        if (c && c->Cheacks && c->Cheacks->activeInHierarchy() && c->chekbox1 &&
            c->object().activeInHierarchy())
            c->TaskOnClick(k);
    }
    // Icons already out answer the same button through their own listeners; this later pass is for
    // those thrown out just now, and OnBtnAllClick ignores collected or hidden ones.
    start(collectAllLater());
}

zx::Routine TicketInterface::collectAllLater() {
    co_await zx::seconds(kCollectAllDelay);
    for (const zx::Ref<ChestClickItems>& item : itemsList)
        if (item) item->OnBtnAllClick();
}

zx::Routine TicketInterface::closing() {
    co_await zx::seconds(kCloseDelay);
    if (btn && Button && Button->activeInHierarchy()) {
        zx::Ref<zx::Animation> a = btn;
        // Starts from the clip's end so that the backward play runs its whole length.
        a->setTime(collectClip, a->length(collectClip));
        a->play(collectClip, zx::PlayDirection::Backward);
        while (a && a->isPlaying()) co_await zx::nextFrame();
    }
    if (res && res->View && res->View->MyAction) res->View->MyAction();
}

}  // namespace game
