// The post-race chests: the weighted draw, the rewards a chest grants when opened, and the
// window's closing once every reward has been collected, by taps and by collect-all.
#include "core/fuel/game_energy_logic.h"
#include "platform/ui/rect_transform.h"
#include "race/controller/race_logic.h"
#include "rewards/boxes/chest_click_items.h"
#include "rewards/boxes/chest_container.h"
#include "rewards/boxes/resault_ticket.h"
#include "rewards/boxes/ticket_interface.h"
#include "rewards_fixture.h"

#include <map>

namespace game::testing {
namespace {

using Item = CraftSystemSettings::ItemType;
using Row = ResaultTicket::Revard;

// Opens the chest window over a prepared race and save. The window draws its rewards as it opens,
// so open() sets the boxes, the level and the gadgets before loading the scene. Rewards are
// random, so tests work out what the drawn items are worth and compare the save with that, not
// with fixed numbers.
struct BoxesTest : RewardsTest {
    // The tank has to exist before a chest can put fuel into it.
    BoxesTest() { GameEnergyLogic::Init(); }

    /// Opens the window after a race in `pack`/`level` that won `count` silver boxes.
    ResaultTicket& open(int count, int pack = 2, int level = 3, bool gadget = true) {
        RaceLogic& race = RaceLogic::instance();
        race.pack = pack;
        race.level = level;
        // assign() replaces the list, so a second open() in one test does not add to the boxes of
        // the first.
        race.boxes.assign(size_t(count), HudBox::BoxType::Silver);
        if (gadget) {
            // One bought gadget makes the player no longer new. Without it the draw is held to the
            // starter rows.
            save::Shop::CarGadget g("Magnet", 0);
            g.IsBought = true;
            Progress::shop().carData.Gadgets.list = {g};
        }
        Progress::shop().tutorial = false;
        openAdditive(TicketInterface::sceneName);
        ResaultTicket& window = find<ResaultTicket>("BOXesRoot");
        // Takes the place of the window's closing action, so a test counts how often the window
        // closes.
        window.View->MyAction = [this] { ++closed; };
        return window;
    }
    int materials() {
        int n = 0;
        // Summed over all kinds, because which material a chest gives is not known beforehand.
        for (const auto& m : Progress::shop().CraftItems.list) n += m.count;
        return n;
    }
    /// What the chests' items are worth: rubies, fuel units and materials.
    struct Worth {
        int rubies = 0, fuel = 0, materials = 0;
    };
    static Worth worth(const ResaultTicket& w, const std::vector<Item>& items, int pack) {
        Worth out;
        for (Item i : items) {
            // Order matters: fuel is taken out first, then whatever has a ruby value in this pack.
            // An item worth 0 rubies falls through and counts as one material if its number is
            // below 12.
            if (i == Item::Fuel)
                out.fuel += w.Fuel;
            else if (int r = w.rubiesFor(i, pack))
                out.rubies += r;
            else if (int(i) < 12)
                ++out.materials;
        }
        return out;
    }
    // The list holds the icons of more than one chest, so empty entries and those not on screen
    // are passed over.
    std::vector<ChestClickItems*> shownIcons(ResaultTicket& w) {
        std::vector<ChestClickItems*> out;
        for (const auto& item : w.View->itemsList)
            if (item && item->object().activeInHierarchy()) out.push_back(item.get());
        return out;
    }

    int closed = 0;
};

TEST(BoxDraw, TheRowWhoseRangeHoldsTheDraw) {
    // Weights per pack, one column each. In pack 1 they are 1, 1 and 2, which lays the rows over
    // the ranges 0 to 1, 1 to 2 and 2 to 4. A range includes its start but not its end, so 1 picks
    // the second row and 4 picks none. In pack 2 the first row has no weight and is skipped even
    // by a draw of 0.
    const std::vector<Row> rows = {
        {{1, 0, 0, 0}, Item::Wire}, {{1, 5, 0, 0}, Item::Fuel}, {{2, 0, 0, 0}, Item::RubyOne}};
    struct Case {
        int pack;
        float r;
        int row;
    };
    for (const Case c : {Case{1, 0, 0},
                         {1, 0.999f, 0},
                         {1, 1, 1},
                         {1, 2, 2},
                         {1, 3.999f, 2},
                         {1, 4, -1},
                         {2, 0, 1},
                         {2, 4.9f, 1},
                         {3, 0, -1},
                         {5, 0, -1},
                         {0, 0, -1}})
        EXPECT_EQ(ResaultTicket::pickRow(rows, c.pack, c.r), c.row) << c.pack << " " << c.r;
    EXPECT_EQ(ResaultTicket::totalWeight(rows, 1), 4);
    // A pack whose weights are zero has nothing to draw, which pickRow reports as -1.
    EXPECT_EQ(ResaultTicket::totalWeight(rows, 3), 0);
}

TEST_F(BoxesTest, SeededDrawsFollowTheSilverTableOfThePack) {
    ResaultTicket& w = open(1);
    const auto& rows = w.boxSettings[1].Revards;
    ASSERT_EQ(w.boxSettings[1].type, HudBox::BoxType::Silver);
    ASSERT_GE(rows.size(), 15u);
    const float total = ResaultTicket::totalWeight(rows, 3);
    std::map<int, int> counts;
    constexpr int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[ResaultTicket::pickRow(rows, 3, engine.random().range(0.0f, total))];
    // Asked with count(), since reading counts[-1] would create the entry.
    EXPECT_EQ(counts.count(-1), 0u) << "a draw below the total always finds a row";
    for (size_t i = 0; i < rows.size(); ++i) {
        // Packs count from 1 and weights from 0, so index 2 is pack 3.
        const double expected = draws * rows[i].Weight[2] / total;
        // Allows about four standard deviations: 10000 expected hits may be off by 401. The added
        // 1 keeps the margin above zero for a row without weight.
        EXPECT_NEAR(counts[int(i)], expected, 4 * std::sqrt(expected) + 1) << "row " << i;
    }
}

TEST_F(BoxesTest, OpenedChestsGrantWhatTheyShowOnceAndTheWindowClosesOnce) {
    const int rubies = Progress::shop().currency = 100;
    ResaultTicket& w = open(2);
    // Rewards still to be collected: two boxes of three.
    EXPECT_EQ(w.bookkeeper, 6);
    run(3);  // the chests fall in
    ChestContainer& c1 = *w.ChestCont1;
    ChestContainer& c2 = *w.ChestCont2;
    EXPECT_TRUE(c1.object().activeSelf());
    EXPECT_TRUE(c2.object().activeSelf());
    EXPECT_FALSE(w.ChestCont3->object().activeSelf()) << "two boxes, two chests";
    EXPECT_FALSE(w.View->Button->activeSelf());

    // Worked out before the click from the items already drawn. The first chest keeps its own in
    // chestItem1, the second in chestItem2.
    const Worth first = worth(w, c1.chestItem1, 2);
    const float fuel = GameEnergyLogic::instance().barrel.Volume();
    const int before = materials();
    w.buttonbox1->click();
    w.buttonbox1->click();
    c1.TaskOnClick(1);  // collect-all's way in: still once
    // Three attempts to open the chest, one payment.
    EXPECT_EQ(Progress::shop().currency, rubies + first.rubies);
    EXPECT_EQ(GameEnergyLogic::instance().barrel.Volume(), fuel + float(first.fuel));
    EXPECT_EQ(materials(), before + first.materials);
    run(2);
    EXPECT_TRUE(w.View->Button->activeSelf()) << "the collect button follows the first icon";
    auto icons = shownIcons(w);
    ASSERT_EQ(icons.size(), 3u);
    icons[0]->buttonClick->click();
    icons[0]->OnBtnAllClick();  // collect-all before the icon has gone: counted once
    EXPECT_EQ(w.bookkeeper, 5);

    const Worth second = worth(w, c2.chestItem2, 2);
    // With the first chest opened, collect-all opens the second one too; the repeated click must
    // not pay it twice.
    w.View->collAll->click();
    w.View->collAll->click();
    EXPECT_EQ(Progress::shop().currency, rubies + first.rubies + second.rubies);
    run(4);
    EXPECT_EQ(w.bookkeeper, 0);
    run(2);
    EXPECT_EQ(closed, 1);
    // More time after the closing, to see that the action does not run again.
    run(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(BoxesTest, TheFirstLevelGivesRow14FirstAndNewPlayersOnlyTheStarterRows) {
    ResaultTicket& w = open(3, 1, 1, false);
    const auto& rows = w.boxSettings[1].Revards;
    ASSERT_EQ(w.Boxes.size(), 3u);
    // The first reward of the first box is fixed to row 14; the other eight are drawn.
    EXPECT_EQ(w.Boxes[0].reward[0].Item, rows[14].Item);
    EXPECT_FALSE(w.chekbox1);
    // Starts at reward 1 in the first box to leave out the fixed one.
    for (size_t b = 0; b < 3; ++b)
        for (size_t r = (b == 0 ? 1 : 0); r < 3; ++r) {
            const Item got = w.Boxes[b].reward[r].Item;
            EXPECT_TRUE(got == rows[0].Item || got == rows[1].Item || got == rows[2].Item)
                << "box " << b << " reward " << r;
        }
}

TEST_F(BoxesTest, AFourthBoxIsGrantedAtOnceAndTheWindowStillCloses) {
    // Emptied before open(), because the surplus box is paid while the window opens.
    Progress::shop().currency = 0;
    ResaultTicket& w = open(4, 2, 3, false);
    // Three chests of three rewards; the fourth box has no chest and would have made it 12.
    EXPECT_EQ(w.bookkeeper, 9) << "only the chests' rewards wait to be collected";
    const Worth surplus = worth(
        w,
        [&] {
            std::vector<Item> items;
            for (const Row& r : w.Boxes[3].reward) items.push_back(r.Item);
            return items;
        }(),
        2);
    EXPECT_EQ(Progress::shop().currency, surplus.rubies);
    run(4);
    w.View->collAll->click();
    EXPECT_FALSE(w.View->Button->activeSelf()) << "collect-all waits for the first chest";
    // Any chest will do to release collect-all; here it is the middle one.
    w.buttonbox2->click();
    run(2);
    w.View->collAll->click();
    run(6);
    EXPECT_EQ(w.bookkeeper, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(BoxesTest, TheChestsThatComeStandInTheMiddleWithTheirHint) {
    for (int count : {1, 2, 3}) {
        ResaultTicket& w = open(count);
        // Raised after open(), which clears it, and before the chests land, so that the hint
        // appears.
        Progress::shop().tutorial = true;
        run(3);
        // Start values beyond any real edge, so the first chest sets both.
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < count; ++i) {
            const zx::Rect r = w.chest(i)->object().get<zx::RectTransform>()->canvasRect();
            left = std::min(left, r.min.x);
            right = std::max(right, r.max.x);
        }
        const zx::Rect window = w.object().get<zx::RectTransform>()->canvasRect();
        EXPECT_NEAR((left + right) / 2, window.center().x, 1) << count << " chests";
        // The hint points at the first chest wherever it stands.
        const zx::Rect hint = w.tutorialAnim->object().get<zx::RectTransform>()->canvasRect();
        const zx::Rect first = w.chest(0)->object().get<zx::RectTransform>()->canvasRect();
        EXPECT_NEAR(hint.center().x, first.center().x, 1) << count << " chests";
        // The next round finds the window by name, so the old one has to be gone first; the frames
        // let the unloading finish.
        engine.scenes().unload(TicketInterface::sceneName);
        frames(2);
    }
}

TEST_F(BoxesTest, AWindowWithNothingDrawnClosesAtOnce) {
    ResaultTicket& w = open(2, 5, 1);  // no table has weights outside packs 1..4
    EXPECT_EQ(w.bookkeeper, 0);
    run(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(BoxesTest, ChestRewardsByPack) {
    ResaultTicket& w = open(1);
    // Cleared after the window has opened, so the balance below is the grant alone.
    Progress::shop().currency = 0;
    ChestContainer::Grant(Item::RubyTwo, 2, w);
    EXPECT_EQ(Progress::shop().currency, w.RubyTwoLocal2);
    ChestContainer::Grant(Item::RubyMore, 5, w);
    EXPECT_EQ(Progress::shop().currency, w.RubyTwoLocal2) << "no rubies outside packs 1..4";
    // A copy of the count, since the chest's grant changes the item it is read from.
    const int wire = Progress::shop().CraftItems[Item::Wire]->count;
    ChestContainer::Grant(Item::Wire, 5, w);
    // Materials do not depend on the pack: pack 5 gives no rubies but still one wire.
    EXPECT_EQ(Progress::shop().CraftItems[Item::Wire]->count, wire + 1);
}

}  // namespace
}  // namespace game::testing
