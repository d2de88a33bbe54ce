/*
 * Carries a level pickup from being enabled to being taken. Enabling hides items that the play
 * mode leaves out and, for the rest, waits for the pool before showing their effect. A contact
 * tagged as the car leads to onActivate, which credits the running race and hides the item with
 * its effect. The `collected` flag blocks a second payment and is also what PickupFlash watches.
 */
#include "objects/pickups/collectible_item.h"

#include "core/game/game.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "objects/effects/boost_effects.h"
#include "objects/effects/reward_effects.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(CollectibleItem);
ZX_COMPONENT(Colliders);

using Item = RaceLogic::enItem;

void CollectibleItem::fields(zx::Fields& f) {
    f("TicketVisible", TicketVisible)("itemType", itemType)("amount", amount)(
        "_BoostAnimator", _BoostAnimator)("collected", collected)("CarMainChild", CarMainChild)(
        "CarMain", CarMain)("Effect", Effect);
}

// Outside the tutorial state, a ticket needs TicketVisible. A mission drops tickets altogether,
// and rubies too unless its goal is to collect them; other kinds always stay.
bool CollectibleItem::unwanted() const {
    const save::Shop& shop = Progress::shop();
    if (itemType == Item::Ticket && !TicketVisible &&
        Game::currentState() != Game::gameState::Tutorial)
        return true;
    if (!shop.MissionPlayedNow) return false;
    if (itemType == Item::Ticket) return true;
    return itemType == Item::Rubin &&
           shop.MissionTupe != MissionConfigNew::MissionType::CollectRuby;
}

void CollectibleItem::onEnable() {
    if (unwanted()) {
        object().setActive(false);
        return;
    }
    // Arena items come back each time the arena shows them; elsewhere a taken item stays taken.
    if (Progress::shop().arena) collected = false;
    if (_BoostAnimator) _BoostAnimator->UpdateBoost(itemType);
    start(WaitForPoolInit());
}

// An item can be enabled before the pool is ready, hence the wait. A ticket's Effect is then
// replaced by one from the pool, while other kinds use the one set in the scene, if there is one.
zx::Routine CollectibleItem::WaitForPoolInit() {
    while (!Pool::exists() || !Pool::instance().init) co_await zx::nextFrame();
    if (itemType == Item::Ticket)
        Effect = zx::Ref<zx::Object>(Pool::Animate(Pool::Bonus::box_effect, object()));
    if (!Effect) co_return;
    Effect->setActive(true);
    co_await zx::nextFrame();
}

void CollectibleItem::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    if (contact.other->hasTag(CarMainChild) || contact.other->hasTag(CarMain)) onActivate();
}

// 12.5 gives 12 and 13.5 gives 14. The number identifies the box in the level's record, so another
// rounding would no longer match places already stored.
int CollectibleItem::ticketPlace(float x) {
    return zx::truncSaturate(zx::roundHalfEven(x));
}

void CollectibleItem::onActivate() {
    if (collected) return;
    // A race that has ended has paid already: what its car still rolls into stays on the road.
    if (RaceLogic::HasInstance() &&
        (RaceLogic::instance().gameIsOver || RaceLogic::instance().RaceIsFinished))
        return;
    // Raised before anything is paid, so another part of the car touching the item returns at the
    // top. With no race running, the item is still taken but nothing is credited.
    collected = true;
    if (RaceLogic::HasInstance()) {
        RaceLogic& race = RaceLogic::instance();
        race.Collect(itemType, amount);
        if (itemType == Item::Ticket)
            race.CollectTicket(ticketPlace(object().position().x), object().position());
    }
    if (Effect) {
        // The chest is told while its effect is still active, before the line that switches it
        // off.
        if (itemType == Item::Ticket)
            if (auto* chest = Effect->get<ChestPickAnimation>()) chest->OnPickUp();
        Effect->setActive(false);
    }
    object().setActive(false);
}

void Colliders::fields(zx::Fields& f) {
    f("polygon", polygon)("circle", circle)("edge", edge)("box", box);
}

}  // namespace game
