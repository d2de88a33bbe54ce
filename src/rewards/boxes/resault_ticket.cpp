/*
 * Draws the loot for the boxes won in a race and brings the chests in. setUp copies the boxes from
 * RaceLogic, draws rewards in three passes, grants those of boxes beyond the third chest, starts
 * the arrival and passes the drawn rows to the view for their icons. The draws must come before
 * the grant and the view's icons, which read Box::reward. bookkeeper rises with each reward put in
 * a chest and is lowered by the icons as they are collected; the view closes on it.
 */
#include "rewards/boxes/resault_ticket.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "race/controller/race_logic.h"
#include "rewards/boxes/chest_container.h"
#include "rewards/boxes/ticket_interface.h"

namespace game {

ZX_COMPONENT(ResaultTicket);

namespace {

/// The gadgets are opened by the first one: until it is bought, crafted or crafting, the boxes
/// hold only the starter rewards.
bool firstGadgetOwned() {
    const auto& gadgets = Progress::shop().carData.Gadgets.list;
    // No gadgets listed counts as none owned, and front() on an empty list would be undefined.
    if (gadgets.empty()) return false;
    const auto& g = gadgets.front();
    return g.IsBought || g.IsCrafting || g.IsReady;
}

}  // namespace

void ResaultTicket::fields(zx::Fields& f) {
    f("rootWindow", rootWindow)("View", View)("ChestCont1", ChestCont1)("ChestCont2", ChestCont2)(
        "ChestCont3", ChestCont3)("buttonbox1", buttonbox1)("buttonbox2", buttonbox2)(
        "buttonbox3", buttonbox3)("bookkeeper", bookkeeper)("tint", tint)("anim", anim)(
        "boxSettings", boxSettings)("Boxes", Boxes)("Fuel", Fuel)("RubyOneLocal1", RubyOneLocal1)(
        "RubyOneLocal2", RubyOneLocal2)("RubyOneLocal3", RubyOneLocal3)(
        "RubyOneLocal4", RubyOneLocal4)("RubyTwoLocal1", RubyTwoLocal1)(
        "RubyTwoLocal2", RubyTwoLocal2)("RubyTwoLocal3", RubyTwoLocal3)(
        "RubyTwoLocal4", RubyTwoLocal4)("RubyMoreLocal1", RubyMoreLocal1)(
        "RubyMoreLocal2", RubyMoreLocal2)("RubyMoreLocal3", RubyMoreLocal3)(
        "RubyMoreLocal4", RubyMoreLocal4)("chekbox1", chekbox1)("chekbox2", chekbox2)(
        "chekbox3", chekbox3)("tutorialAnim", tutorialAnim);
}

ChestContainer* ResaultTicket::chest(int index) const {
    switch (index) {
        case 0:
            return ChestCont1.get();
        case 1:
            return ChestCont2.get();
        case 2:
            return ChestCont3.get();
        default:
            return nullptr;
    }
}

float ResaultTicket::totalWeight(const std::vector<Revard>& rows, int pack) {
    if (pack < 1 || pack > packCount) return 0;
    float total = 0;
    // A row with fewer weights than packs counts as 0 here, as it does in pickRow, so the total
    // and the ranges agree.
    for (const Revard& row : rows)
        if (size_t(pack - 1) < row.Weight.size()) total += row.Weight[size_t(pack - 1)];
    return total;
}

int ResaultTicket::pickRow(const std::vector<Revard>& rows, int pack, float r) {
    if (pack < 1 || pack > packCount) return -1;
    float start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const float w =
            size_t(pack - 1) < rows[i].Weight.size() ? rows[i].Weight[size_t(pack - 1)] : 0;
        // The range is closed at the start and open at the end, so a row of weight 0 is never
        // picked. With weights 5, 0, 3, a draw of 5 fails row 0 (0..5) and row 1 (5..5) and lands
        // in row 2 (5..8).
        if (start <= r && r < start + w) return int(i);
        start += w;
    }
    return -1;
}

int ResaultTicket::rubiesFor(ItemType item, int pack) const {
    const int one[] = {RubyOneLocal1, RubyOneLocal2, RubyOneLocal3, RubyOneLocal4};
    const int two[] = {RubyTwoLocal1, RubyTwoLocal2, RubyTwoLocal3, RubyTwoLocal4};
    const int more[] = {RubyMoreLocal1, RubyMoreLocal2, RubyMoreLocal3, RubyMoreLocal4};
    // Checked before the subtraction, since pack 0 would turn into a huge index once cast to
    // size_t.
    if (pack < 1 || pack > packCount) return 0;
    const size_t p = size_t(pack - 1);
    switch (item) {
        case ItemType::RubyOne:
            return one[p];
        case ItemType::RubyTwo:
            return two[p];
        case ItemType::RubyMore:
            return more[p];
        default:
            return 0;
    }
}

const ResaultTicket::BoxSettings* ResaultTicket::settingsFor(HudBox::BoxType type) const {
    for (const BoxSettings& s : boxSettings)
        if (s.type == type) return &s;
    // Without a table the box draws nothing; lootPass skips it.
    return nullptr;
}

void ResaultTicket::onEnable() {
    setUp();
}

void ResaultTicket::onDisable() {
    bindings_.clear();
}

void ResaultTicket::setUp() {
    chekbox1 = chekbox2 = chekbox3 = true;
    for (int i = 0; i < chestCount; ++i)
        if (ChestContainer* c = chest(i)) c->object().setActive(false);
    if (tint) tint->play("show_boxes");

    bindings_.clear();
    const zx::Ref<zx::Button> buttons[] = {buttonbox1, buttonbox2, buttonbox3};
    for (int i = 0; i < chestCount; ++i) {
        // The number passed on must match the list lootPass fills: chest 2 keeps its items in
        // chestItem2, and TaskOnClick(2) grants from there.
        zx::Ref<ChestContainer> target(chest(i));
        const int number = i + 1;
        bindings_.add(
            buttons[i],
            [target, number] {
                if (target) target->TaskOnClick(number);
            },
            this);
    }

    RaceLogic& race = RaceLogic::instance();
    Boxes.clear();
    for (HudBox::BoxType type : race.boxes) Boxes.push_back({{}, type});

    const bool weighted = firstGadgetOwned();
    // A pass adds at most one reward to a box, and weighted is settled before the first, so the
    // three passes follow the same rule.
    for (int pass = 0; pass < rewardsPerBox; ++pass) lootPass(weighted, race.pack, race.level);
    grantSurplus(race.pack);

    for (int i = 0; i < chestCount; ++i)
        if (ChestContainer* c = chest(i)) c->object().setActive(false);
    start(arrival());

    for (size_t b = 0; b < Boxes.size() && b < size_t(chestCount); ++b)
        for (const Revard& row : Boxes[b].reward)
            if (View) View->Change(int(b), row.Item, Boxes[b].type);
}

void ResaultTicket::lootPass(bool weighted, int pack, int level) {
    zx::Random& random = engine().random();
    for (size_t b = 0; b < Boxes.size(); ++b) {
        Box& box = Boxes[b];
        const BoxSettings* table = settingsFor(box.type);
        if (!table) continue;
        int row = -1;
        if (weighted) {
            // A draw below the total always finds a row, unless every weight is 0.
            const float total = totalWeight(table->Revards, pack);
            if (total > 0) row = pickRow(table->Revards, pack, random.range(0.0f, total));
        } else {
            // The upper bound is exclusive: rows 0, 1 or 2, whatever their weights.
            row = random.range(0, earlyRowCount);
        }
        // Overrides the first reward of the first box on pack 1, level 1; clearing chekbox1 leaves
        // the later passes to the draw until setUp sets it again.
        if (pack == 1 && level == 1 && chekbox1 && b == 0) {
            row = firstLevelRow;
            chekbox1 = false;
        }
        if (row < 0 || size_t(row) >= table->Revards.size()) continue;
        const Revard& chosen = table->Revards[size_t(row)];
        // Recorded even when no chest can show the box, because grantSurplus pays from here. Such
        // rewards leave before the count, having no icon that could lower it again.
        box.reward.push_back(chosen);
        ChestContainer* c = chest(int(b));
        if (!c) continue;
        ++bookkeeper;
        c->itemsOf(int(b) + 1).push_back(chosen.Item);
    }
}

void ResaultTicket::grantSurplus(int pack) {
    // With five boxes, indexes 3 and 4 are paid here.
    for (size_t b = chestCount; b < Boxes.size(); ++b)
        for (const Revard& row : Boxes[b].reward) ChestContainer::Grant(row.Item, pack, *this);
}

void ResaultTicket::showChest(int index) {
    // Showing a chest hides those after it, so the chests come in one by one.
    for (int i = index; i < chestCount; ++i)
        if (ChestContainer* c = chest(i)) c->object().setActive(i == index);
}

void ResaultTicket::centreChests(int shown) {
    ChestContainer* first = chest(0);
    zx::Object* row = first ? first->object().parent() : nullptr;
    auto* rowRect = row ? row->get<zx::RectTransform>() : nullptr;
    if (!rowRect || shown <= 0) return;
    float sum = 0;
    int counted = 0;
    for (int i = 0; i < shown; ++i)
        if (ChestContainer* c = chest(i))
            if (const auto* rt = c->object().get<zx::RectTransform>()) {
                sum += rt->anchoredPosition.x;
                ++counted;
            }
    // The row moves opposite to the chests' mean x: two chests at -300 and 0 average -150, so the
    // row goes to 150.
    if (counted > 0) rowRect->anchoredPosition.x = -sum / float(counted);
}

zx::Routine ResaultTicket::arrival() {
    // Buttons stay off until the last chest has landed, so a tap cannot open a chest in mid-fall.
    for (int i = 0; i < chestCount; ++i)
        if (ChestContainer* c = chest(i)) {
            c->object().setActive(false);
            if (c->Boxes) c->Boxes->interactable = false;
        }
    Audio::PlayAsync("chest_appears");
    const int shown = std::min(int(Boxes.size()), chestCount);
    centreChests(shown);
    for (int j = 0; j < shown; ++j) {
        showChest(j);
        if (size_t(j) < anim.size() && anim[size_t(j)]) {
            zx::Ref<zx::Animation> fall = anim[size_t(j)];
            fall->play("box_fall");
            while (fall && fall->isPlaying()) co_await zx::nextFrame();
        }
        save::Shop& shop = Progress::shop();
        // The hint shows after the first chest lands and the saved flag is cleared with it;
        // opening a chest hides the hint.
        if (shop.tutorial && tutorialAnim) {
            tutorialAnim->object().setActive(true);
            tutorialAnim->play();
            shop.tutorial = false;
        }
    }
    for (const zx::Ref<zx::Animation>& a : anim)
        if (a) a->play("box_locked");
    for (int i = 0; i < chestCount; ++i)
        if (ChestContainer* c = chest(i); c && c->Boxes) c->Boxes->interactable = true;
}

}  // namespace game
