// The save model's rules: the first-run set-up, level progression, counters and derived values.
#include "core/save/progress.h"
#include "core_fixture.h"
#include "platform/input/input.h"

using namespace game;
using namespace game::testing;

namespace {

// Checks the rules of the save on a small catalogue, which the constructor loads so that the
// expected counts of cars, parts and packs are fixed. The sections are reached through Progress
// and kept there, so a change made through one call is seen by the next, and Reset or a fresh
// assignment starts them over. Some values are not stored but worked out from other sections, such
// as the boxes and upgrades that achievements counts from the levels and the shop.
struct SaveModel : CoreTest {
    SaveModel() { smallCatalogue(); }
};

}  // namespace

TEST_F(SaveModel, AFreshSaveIsSetUpFromTheCatalogue) {
    Progress::Shop& shop = Progress::shop();
    const Progress::Shop::CarData& data = shop.carData;
    ASSERT_EQ(data.Cars.list.size(), 5u);
    EXPECT_EQ(data.CurrentCarName, "Bettlee");
    EXPECT_TRUE(data.Cars.list[0].IsBought);
    EXPECT_FALSE(data.Cars.list[1].IsBought);
    const int expectedSlots[] = {2, 3, 4, 2, 2};
    for (size_t i = 0; i < 5; ++i) {
        const Progress::Shop::CarShop& car = data.Cars.list[i];
        ASSERT_TRUE(car.Slots) << car.Name;
        // There are four slot records for each car, whatever its maximumSlots says.
        ASSERT_EQ(car.Slots->size(), 4u) << car.Name;
        EXPECT_EQ(car.maximumSlots, expectedSlots[i]) << car.Name;
        // The first three cars start with their first two slots bought. The last two also have a
        // maximum of 2 but do not start that way, so the maximum says nothing about what is
        // bought.
        EXPECT_EQ((*car.Slots)[0].IsBought && (*car.Slots)[1].IsBought, i < 3) << car.Name;
        EXPECT_FALSE((*car.Slots)[2].IsBought || (*car.Slots)[3].IsBought) << car.Name;
    }
    EXPECT_EQ(data.Engine->Name, "Engine");
    EXPECT_EQ(data.Turbo->Name, "Turbo");
    EXPECT_EQ(data.Turell->Name, "Turell");
    EXPECT_EQ(data.BombLauncher->Name, "BombLauncher");
    EXPECT_EQ(data.Gadgets.list.size(), 3u);
    EXPECT_EQ(data.Guns.list.size(), 2u);
    // No gun is chosen at the start, so the name is an empty optional, whereas the first bomb is
    // both bought and current.
    EXPECT_FALSE(data.CurrentGunName) << "no gun is chosen";
    EXPECT_FALSE(data.Hull);
    EXPECT_EQ(data.CurrentBombName, "Bomb1");
    EXPECT_TRUE(data.Bombs.list[0].IsBought);
    EXPECT_FALSE(data.Bombs.list[1].IsBought);
    ASSERT_EQ(shop.CraftItems.list.size(), 12u);
    EXPECT_EQ(shop.CraftItems.list.back().type, CraftSystemSettings::ItemType::Microchip);
    // Looking up a type that has no record gives null and adds none.
    EXPECT_EQ(shop.CraftItems[CraftSystemSettings::ItemType::Fuel], nullptr);
    EXPECT_FALSE(shop.chek);
    EXPECT_EQ(shop.startSpinTime, toLocalText(kStart));
    ASSERT_EQ(Progress::missions().levels.size(), 2u);
    EXPECT_EQ(Progress::missions().levels[1].LevelName, "Pack2");
    EXPECT_EQ(Progress::missions().levels[1].CurrentGrade, 1);
    EXPECT_TRUE(Progress::settings().progressSettingsApplied);
    EXPECT_EQ(Progress::settings().startDate, toLocalText(kStart));

    // A second set-up call adds nothing.
    Progress::SetupStartingProgressData();
    // Setting up again must not append: the lists stay at 5 and 12 and do not double.
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
    EXPECT_EQ(Progress::shop().CraftItems.list.size(), 12u);
}

TEST_F(SaveModel, SlotsAndCurrentPartsAreFoundByName) {
    Progress::Shop::CarData& data = Progress::shop().carData;
    // These are the slots of the car named by CurrentCarName.
    ASSERT_NE(data.Slots(), nullptr);
    Progress::Shop::SlotElement& slot = (*data.Slots())[0];
    EXPECT_EQ(slot.Gadget(), nullptr);
    slot.setGadget(data.Gadgets["Shield"]);
    // The slot finds its gadget by name, so it gives null until one is set.
    ASSERT_NE(slot.Gadget(), nullptr);
    EXPECT_EQ(slot.Gadget()->Name, "Shield");
    EXPECT_EQ(data.CurrentBomb()->Name, "Bomb1");
    EXPECT_EQ(data.CurrentGun(), nullptr);
    // The current car is a name and not a pointer; when no car matches it, Slots() is null and the
    // caller has to check.
    data.CurrentCarName = "NoSuchCar";
    EXPECT_EQ(data.Slots(), nullptr);
}

TEST_F(SaveModel, OldGarageRecordsAreWidenedOnce) {
    Progress::Shop& shop = Progress::shop();
    // Cuts two lists to four entries, the length of an old record. migrate brings them back to
    // five and reports whether it changed anything, so its second call returns false.
    shop.Cars[1].premiumBougth.resize(4);
    shop.Cars[0].premiumEquipped.resize(4);
    EXPECT_TRUE(shop.migrate());
    EXPECT_EQ(shop.Cars[1].premiumBougth.size(), 5u);
    EXPECT_EQ(shop.Cars[0].premiumEquipped.size(), 5u);
    EXPECT_FALSE(shop.migrate());
}

TEST_F(SaveModel, LevelProgressionCrossesPacksAndStopsAtTheLast) {
    Progress::Levels& l = Progress::levels();
    struct Case {
        int pack, level;
        int openedPack, openedLevel;  // 0: nothing opens
        int nextPack, nextLevel;
    };
    // The cases are a step within a pack, a step from the ninth level into the next pack, and the
    // very last level, where nothing opens and the active level stays.
    const Case cases[] = {
        {1, 1, 1, 2, 1, 2},
        {2, 9, 3, 1, 3, 1},
        {4, 9, 0, 0, 4, 9},
    };
    for (const Case& c : cases) {
        // Assigning a fresh value clears what the previous case opened; the reference l stays
        // valid because the object itself is not replaced.
        l = Progress::Levels();
        l.active_pack = c.pack;
        l.active_level = c.level;
        Progress::OpenNextLevel();
        // Looks at the 36 levels in turn, so a wrongly opened one is caught too. In the last case
        // the expected pack is 0, which matches none, and each level has to be closed.
        for (int p = 1; p <= 4; ++p)
            for (int i = 1; i <= 9; ++i)
                EXPECT_EQ(l.Pack(p).Level(i).isOpen, p == c.openedPack && i == c.openedLevel)
                    << c.pack << "_" << c.level << " opens " << p << "_" << i;
        // The first level of a pack is of no use in a closed pack, so the pack has to open with
        // it.
        if (c.openedLevel == 1) {
            EXPECT_TRUE(l.Pack(c.openedPack).isOpen);
        }
        // OpenNextLevel leaves the active level where it was; had it moved on as well, the first
        // case would end at 1_3 and not at 1_2.
        Progress::SetNextLevel();
        EXPECT_EQ(l.active_pack, c.nextPack);
        EXPECT_EQ(l.active_level, c.nextLevel);
    }
}

TEST_F(SaveModel, KillCountersCloseForGood) {
    Progress::Shop& shop = Progress::shop();
    EXPECT_EQ(shop.GetMonstroCarInfo(0), 0);
    EXPECT_EQ(shop.KilledCars.size(), 26u) << "an empty list first becomes 26 zeros";
    // Set adds to the counter: 4 and then 1 give 5.
    shop.SetMonstroCarInfo(2, 4);
    shop.SetMonstroCarInfo(2, 1);
    // A value of -1 closes the counter, and the 5 that follows is ignored: the result is -1, not
    // 4.
    shop.SetMonstroCarInfo(3, -1);
    shop.SetMonstroCarInfo(3, 5);
    EXPECT_EQ(shop.GetMonstroCarInfo(2), 5);
    EXPECT_EQ(shop.GetMonstroCarInfo(3), -1);
    // Kinds beyond the table count nothing and break nothing.
    shop.SetMonstroCarInfo(40, 1);
    EXPECT_EQ(shop.GetMonstroCarInfo(40), 0);
    EXPECT_EQ(shop.GetMonstroCarInfo(-1), 0);
}

TEST_F(SaveModel, NotificationRecordsByIdAndName) {
    Progress::Notifications& n = Progress::notifications();
    EXPECT_EQ(n.GetNotificationId("BarrelNotification"), -1);
    n.Add(7, "BarrelNotification");
    n.Add(8, "BarrelNotification");
    n.Add(9, "Craft");
    // Two records carry this name, and the lookup returns the id of the first, 7.
    EXPECT_EQ(n.GetNotificationId("BarrelNotification"), 7);
    // Removing by name takes both records, 7 and 8; if 8 had stayed, the next lookup would find
    // it. The explicit string_view picks the removal by name and not the one by id.
    n.Remove(std::string_view("BarrelNotification"));
    EXPECT_EQ(n.GetNotificationId("BarrelNotification"), -1);
    n.Remove(9);
    EXPECT_TRUE(n.notifications.empty());
}

TEST_F(SaveModel, StarsBoxesAndUpgradesAreCounted) {
    Progress::Levels& l = Progress::levels();
    EXPECT_EQ(l.GetTotalStars(), 0);
    l.Pack(1).Level(1).stars = 3;
    l.Pack(2).Level(9).stars = 2;
    EXPECT_EQ(l.GetTotalStars(), 5);
    // The tickets of a level are one text divided by bars: "a" is one box and "a|b" two, three
    // together.
    l.Pack(1).Level(2).tickets = "a";
    l.Pack(3).Level(4).tickets = "a|b";
    EXPECT_EQ(Progress::achievements().collectedBoxes(), 3);
    Progress::Shop::CarInfo& car = Progress::shop().Cars[0];
    // Each level of a part counts as one upgrade and each bought gadget as one more: 2 + 1 + 1 =
    // 4.
    car.engineActLev = 2;
    car.wheelsActLev = 1;
    car.boughtGadgets[3] = true;
    EXPECT_EQ(Progress::achievements().purchasedUpgrades(), 4);
}

TEST_F(SaveModel, TheFurthestOpenLevelNamesTheEventLabel) {
    Progress::Levels& l = Progress::levels();
    // With no level open yet, the label still names the first one.
    EXPECT_EQ(l.LastAvailableString(), "1_1");
    for (int i = 1; i <= 9; ++i) l.Pack(1).Level(i).isOpen = true;
    l.Pack(2).Level(1).isOpen = true;
    l.Pack(2).Level(2).isOpen = true;
    // Nine levels of pack 1 and two of pack 2 are open, and the highest open one gives the label.
    EXPECT_EQ(l.LastAvailableString(), "2_2");
}

TEST_F(SaveModel, DaysAreCountedOncePerDay) {
    Progress::Levels& l = Progress::levels();
    l.SendRetention();
    l.SendRetention();
    EXPECT_EQ(l.retention.size(), 1u);
    EXPECT_TRUE(l.retention[0].isToday());
    // Two days pass here and three more below. Retention records days that were played, so there
    // are three entries and none for the days between.
    engine.moveClock(86400.0 * 2);
    l.SendRetention();
    engine.moveClock(86400.0 * 3);
    l.SendRetention();
    ASSERT_EQ(l.retention.size(), 3u);
    EXPECT_EQ(l.retention[2].day, "2026.12.31");

    // Ten calls on one day leave a single record.
    for (int i = 0; i < 10; ++i) Progress::settings().getTotalDaysInGame();
    EXPECT_EQ(Progress::settings().daysInGame.size(), 1u);
    EXPECT_EQ(Progress::achievements().getTotalDaysInGame(), 1);
    // Counts the days that went by since the start date, 2 + 3 = 5, played or not.
    EXPECT_EQ(Progress::settings().GetCurrentDayFromStart(), 5);
}

TEST_F(SaveModel, ResetKeepsTheStartDateAndRetentionOnly) {
    Progress::settings().retention[4] = true;
    Progress::settings().lastRetentionDay = 4;
    Progress::settings().lastRetentionDate = "2026.12.20";
    // A copy, because Reset builds the settings anew.
    const std::optional<std::string> start = Progress::settings().startDate;
    Progress::shop().currency = 500;
    Progress::levels().Pack(1).Level(2).isOpen = true;
    // Moves the clock by an hour, so a start date written afresh by Reset would differ from the
    // kept one.
    engine.moveClock(3600);
    Progress::Reset();
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_FALSE(Progress::levels().Pack(1).Level(2).isOpen);
    // Reset runs the first set-up again, so the cars are back in their starting state and not
    // missing.
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u) << "set up afresh";
    EXPECT_EQ(Progress::settings().startDate, start);
    EXPECT_TRUE(Progress::settings().retention[4]);
    EXPECT_EQ(Progress::settings().lastRetentionDay, 4);
    EXPECT_EQ(Progress::settings().lastRetentionDate, "2026.12.20");
}

TEST_F(SaveModel, HoldingTheDeveloperKeysResetsTheSave) {
    Progress::shop().currency = 40;
    zx::Input& input = engine.system<zx::Input>();
    // The keys are never released, so P and 9 still count as held when M joins them a frame later.
    input.keyDown("P");
    input.keyDown("9");
    engine.frame();
    EXPECT_EQ(Progress::shop().currency, 40) << "all three keys are needed";
    input.keyDown("M");
    engine.frame();
    EXPECT_EQ(Progress::shop().currency, 0);
    // The developer reset also ends in a save that is set up, not in an empty one.
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
}
