/*
 * Fills, opens and plays one reward chest. SetTypes runs once for each drawn reward and gathers
 * its icons in itm, hidden; TaskOnClick then grants the items and starts the opening, which turns
 * the icons on. The grant does not wait for the clips, so the rewards are already in Progress even
 * if the animation is cut short. chekbox1 is the lock that lets a chest pay out once.
 */
#include "rewards/boxes/chest_container.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "race/controller/race_logic.h"
#include "rewards/boxes/resault_ticket.h"
#include "services/publisher/gevo.h"

#include <string>

namespace game {

ZX_COMPONENT(ChestContainer);

namespace {

/// The places of the three rewards' icons in `itm`: the first reward's icon in place 1, the
/// second's in place 2, the third's in place 3.
constexpr size_t kShownIcons[] = {0, 4, 8};

bool isRuby(CraftSystemSettings::ItemType item) {
    using T = CraftSystemSettings::ItemType;
    return item == T::RubyOne || item == T::RubyTwo || item == T::RubyMore;
}

}  // namespace

void ChestContainer::fields(zx::Fields& f) {
    f("Cheacks", Cheacks)("Itemz", Itemz)("Typez", Typez)("Boxes", Boxes)("box", box)(
        "reward", reward)("resaul", resaul)("itm", itm)("chestItem1", chestItem1)(
        "chestItem2", chestItem2)("chestItem3", chestItem3)("chekbox1", chekbox1);
}

void ChestContainer::handlers(zx::Handlers& h) {
    h("TaskOnClick", zx::Handlers::Fn([this](const std::any& arg) {
          // The pointer form of any_cast gives null for an argument that is not an int, and chest
          // 1 is opened then.
          const int* index = std::any_cast<int>(&arg);
          TaskOnClick(index ? *index : 1);
      }));
}

std::vector<ChestContainer::ItemType>& ChestContainer::itemsOf(int index) {
    switch (index) {
        case 2:
            return chestItem2;
        case 3:
            return chestItem3;
        default:
            return chestItem1;
    }
}

void ChestContainer::SetTypes(ItemType itemz, HudBox::BoxType typez) {
    for (const Reward& r : Itemz) {
        for (const zx::Ref<zx::Object>& icon : r.Item) {
            if (!icon) continue;
            // Each call appends the kind's icons: with three per kind, the rewards take itm 0-2,
            // 3-5 and 6-8. Opening shows 0, 4 and 8, so two rewards of the same kind still use
            // different icons, one in each place.
            if (r.Items == itemz) itm.push_back(icon);
            icon->setActive(false);
        }
    }
    for (const Type& t : Typez)
        if (t.Types != typez && t.Box) t.Box->setActive(false);
}

void ChestContainer::Grant(ItemType item, int pack, const ResaultTicket& window) {
    save::Shop& shop = Progress::shop();
    if (isRuby(item)) {
        // For a pack outside 1..4 this leaves before the wallet is touched or reported.
        if (pack < 1 || pack > ResaultTicket::packCount) return;
        const int amount = window.rubiesFor(item, pack);
        shop.currency += amount;
        sdk::Gevo::OnWalletUpdate(amount, "chest_reward_loc" + std::to_string(pack), 0);
        return;
    }
    if (item == ItemType::Fuel) {
        GameEnergyLogic::AddFuel(window.Fuel, "chest");
        return;
    }
    if (save::Shop::CraftSystemItem* material = shop.CraftItems[item]) ++material->count;
}

void ChestContainer::TaskOnClick(int index) {
    // Opening grants the rewards, so a chest opens once whatever calls it.
    if (!chekbox1) return;
    chekbox1 = false;
    if (resaul && resaul->tutorialAnim) resaul->tutorialAnim->object().setActive(false);
    const int pack = RaceLogic::instance().pack;
    if (resaul)
        for (ItemType item : itemsOf(index)) Grant(item, pack, *resaul);
    if (Boxes) Boxes->interactable = false;
    // One routine starts for each look, and opening ends at once for a look that is not active.
    for (size_t i = 0; i < Typez.size(); ++i) start(opening(int(i)));
}

zx::Routine ChestContainer::opening(int look) {
    // Only the look of the box kind is shown; the others have nothing to play.
    if (size_t(look) >= box.size() || !box[size_t(look)]) co_return;
    zx::Ref<zx::Animation> chest = box[size_t(look)];
    if (!chest->object().activeInHierarchy()) co_return;
    // Puts the chest back at the first frame of box_locked, which the window started after the
    // drop, so that box_unlock begins from a fixed pose.
    chest->setTime("box_locked", 0);
    chest->sample();
    chest->stop();
    Audio::PlayAsync("chest_opens");
    chest->play("box_unlock");
    while (chest && chest->isPlaying()) co_await zx::nextFrame();
    if (!chest) co_return;

    chest->play("box_unlocked");
    Audio::PlayAsync("drop_items");
    zx::Random& random = engine().random();
    for (const zx::Ref<zx::Animation>& place : reward) {
        if (!place) continue;
        // The upper bound is left out, so clip is 1..10 and the shifts are -10..4; clip 7 gives
        // itmDrop_07, while 10 needs no leading zero.
        const int clip = random.range(1, 11);
        const int dx = random.range(-10, 5), dy = random.range(-10, 5);
        for (size_t i : kShownIcons)
            if (i < itm.size() && itm[i]) itm[i]->setActive(true);
        place->object().setLocalPosition(place->object().localPosition() + zx::Vec2(dx, dy));
        place->play(clip < 10 ? "itmDrop_0" + std::to_string(clip) : "itmDrop_10");
    }
    while (chest && chest->isPlaying()) co_await zx::nextFrame();
    if (!chest) co_return;
    chest->play("box_lockingBack");
    while (chest && chest->isPlaying()) co_await zx::nextFrame();
}

}  // namespace game
