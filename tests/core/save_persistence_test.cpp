// The save in the settings store: keys, XML form, round trips, damaged sections and killed runs.
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "core_fixture.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/temp_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>

using namespace game;
using namespace game::testing;

namespace {

// Keeps one text per section, each under a fixed key whose last part, such as p_shop, is also the
// name that SaveField takes. Most tests below play two runs on one folder: the first Session
// changes Progress, saves and may edit the stored text by hand, then closes, and the second shows
// what a new start makes of it. The spelling and order matter, since the tests look up sections by
// these exact texts.
const char* const kKeys[] = {
    "Progress+Shop+p_shop",
    "Progress+Levels+p_levels",
    "Progress+Review+p_review",
    "Progress+Settings+p_settings",
    "Progress+GameEnergy+p_energy",
    "Progress+Notifications+p_notifications",
    "Progress+Achievements+p_achievements",
    "Progress+Missions+p_missions",
};

/// One run of the game on a data folder: an engine, its store opened there, the catalogue.
struct Session {
    // Opens the store before the catalogue and the tuning are set, so that whatever reads the save
    // first finds the data of this folder. A store that cannot be opened is recorded as a test
    // failure, but the constructor still runs to its end.
    explicit Session(const std::filesystem::path& folder, double now = kStart)
        : engine(std::make_unique<zx::Engine>(fixedClock(now))) {
        engine->scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine->scenes().load("Empty");
        engine->frame();
        if (auto problem = store().open(folder)) ADD_FAILURE() << *problem;
        CoreTest::smallCatalogue();
        CoreTest::fuelTuning();
    }
    zx::SettingsStore& store() { return engine->system<zx::SettingsStore>(); }
    // The store is a system of this engine, so a reference from store() must not outlive the
    // session.
    std::unique_ptr<zx::Engine> engine;
};

struct SavePersistence : ::testing::Test {
    // The error count is shared by the whole process. Without the reset, a test that ends by
    // expecting 0 errors could fail because of an earlier one.
    void SetUp() override { zx::log::resetErrorCount(); }
    // The folder outlives the sessions within a test, which is how one run hands its save to the
    // next.
    zx::test::TempFolder dir;
};

/// Counts warnings while it lives.
struct WarningCounter {
    WarningCounter() {
        // The sink holds a pointer to this object, so a counter must stay where it was built and
        // must not be copied. The destructor removes the sink before the list of lines is
        // destroyed.
        id = zx::log::addSink([this](zx::LogLevel level, std::string_view text) {
            if (level == zx::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~WarningCounter() { zx::log::removeSink(id); }
    int id;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(SavePersistence, EverySectionRoundTripsUnderItsKeyInItsXmlForm) {
    {
        Session s(dir.path());
        Progress::GetInstance();
        // No Save has been called yet: the first use of Progress already leaves a text under every
        // key.
        for (const char* key : kKeys) EXPECT_TRUE(s.store().has(key)) << key;
        Progress::shop().currency = 1234;
        Progress::shop().carData.Gadgets.list[1].startCraftTime = toLocalText(kStart);
        (*Progress::shop().carData.Slots())[0].setGadget(
            Progress::shop().carData.Gadgets["Shield"]);
        Progress::shop().SetMonstroCarInfo(4, 3);
        Progress::levels().Pack(2).Level(3).isOpen = true;
        Progress::levels().Pack(2).Level(3).tickets = "a|b";
        // Adds one entry to the retention list of the levels; the second run expects to find
        // exactly one.
        Progress::levels().SendRetention();
        Progress::review().isShareReplay = true;
        Progress::settings().difficultyLevel = LevelDifficult::Hightmare;
        Progress::settings().version = "1.2.3";
        Progress::settings().AllFriendsinFB.push_back({"7", "Ann", "", "", true, 12});
        Progress::gameEnergy().energy = 33;
        Progress::notifications().Add(5, "BarrelNotification");
        Progress::achievements().Volt.currentCount = 2.5f;
        Progress::achievements().Volt.statusOfAchievement =
            AchievementItem::AchievementStatus::Completed;
        Progress::achievements().bossesDestroyed[2] = 1;
        Progress::missions().levels[0].CurrentGrade = 3;
        Progress::Save();

        const std::string shop = s.store().getString("Progress+Shop+p_shop");
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(shop.rfind("<?xml", 0), 0u);
        EXPECT_NE(shop.find("<Shop xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
                  std::string::npos);
        EXPECT_NE(shop.find("<currency>1234</currency>"), std::string::npos);
        EXPECT_NE(shop.find("<CarShop>"), std::string::npos);
        EXPECT_NE(shop.find("<MissionTupe>none</MissionTupe>"), std::string::npos);
        EXPECT_NE(shop.find("<type>Microchip</type>"), std::string::npos);
        EXPECT_EQ(shop.find("<Hull>"), std::string::npos) << "a null member is left out";
        EXPECT_EQ(shop.find("CurrentGunName"), std::string::npos);
        const std::string levels = s.store().getString("Progress+Levels+p_levels");
        // An unused pack is written as a nil element rather than left out, because the later packs
        // would otherwise move to lower indexes. A null single member such as Hull has no place to
        // keep and is omitted.
        EXPECT_NE(levels.find("<PackInfo xsi:nil=\"true\""), std::string::npos);
        EXPECT_NE(levels.find("<tickets>a|b</tickets>"), std::string::npos);
        EXPECT_NE(s.store()
                      .getString("Progress+Achievements+p_achievements")
                      .find("<statusOfAchievement>Completed</statusOfAchievement>"),
                  std::string::npos);

        // Two writes in a row give the same texts.
        std::vector<std::string> first;
        for (const char* key : kKeys) first.push_back(s.store().getString(key));
        // Nothing changed since the last save, so any difference here would come from the writing
        // itself, such as an unstable order or number format.
        Progress::Save();
        for (size_t i = 0; i < std::size(kKeys); ++i)
            EXPECT_EQ(s.store().getString(kKeys[i]), first[i]) << kKeys[i];
    }
    // The block above has ended, so the first engine and its store are gone before this one opens
    // the same folder.
    Session s(dir.path());
    EXPECT_EQ(Progress::shop().currency, 1234);
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u) << "the set-up does not run again";
    EXPECT_EQ((*Progress::shop().carData.Slots())[0].Gadget()->Name, "Shield");
    EXPECT_EQ(Progress::shop().carData.Gadgets.list[1].startCraftTime, toLocalText(kStart));
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(4), 3);
    // Members left out of the text come back as null, not as empty records.
    EXPECT_FALSE(Progress::shop().carData.Hull);
    EXPECT_FALSE(Progress::shop().carData.CurrentGunName);
    EXPECT_TRUE(Progress::levels().Pack(2).Level(3).isOpen);
    // Looks at the raw entry, since going through Pack() gives a usable record for an unused pack
    // too.
    EXPECT_FALSE(Progress::levels()._pack[3]) << "never-used packs stay null";
    EXPECT_EQ(Progress::levels().Pack(2).Level(3).tickets, "a|b");
    EXPECT_EQ(Progress::levels().retention.size(), 1u);
    EXPECT_TRUE(Progress::review().isShareReplay);
    EXPECT_EQ(Progress::settings().difficultyLevel, LevelDifficult::Hightmare);
    EXPECT_EQ(Progress::settings().version, "1.2.3");
    ASSERT_EQ(Progress::settings().AllFriendsinFB.size(), 1u);
    EXPECT_EQ(Progress::settings().AllFriendsinFB[0].value, 12);
    EXPECT_EQ(Progress::settings().retention.size(), 365u);
    EXPECT_EQ(Progress::gameEnergy().energy, 33);
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), 5);
    // 2.5 has an exact binary form, so the trip through text can be checked without a tolerance.
    EXPECT_EQ(Progress::achievements().Volt.currentCount, 2.5f);
    EXPECT_EQ(Progress::achievements().Volt.statusOfAchievement,
              AchievementItem::AchievementStatus::Completed);
    EXPECT_EQ(Progress::achievements().bossesDestroyed[2], 1);
    EXPECT_EQ(Progress::missions().levels.size(), 2u);
    EXPECT_EQ(Progress::missions().levels[0].CurrentGrade, 3);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(SavePersistence, MissingSectionsAndElementsKeepFreshValues) {
    {
        Session s(dir.path());
        Progress::shop().currency = 50;
        Progress::review().isShareReplay = true;
        Progress::Save();
        // Takes away a whole section, while the edit below takes away a single element: both kinds
        // of gap must read as the default.
        s.store().remove("Progress+Review+p_review");
        std::string shop = s.store().getString("Progress+Shop+p_shop");
        // 23 is the length of the currency element: 10 for the opening tag, 2 for the digits and
        // 11 for the closing tag. Putting an unknown element in its place tests a missing and an
        // unexpected element with one edit.
        shop.replace(shop.find("<currency>50</currency>"), 23, "<futureThing>9</futureThing>");
        s.store().setString("Progress+Shop+p_shop", shop);
    }
    Session s(dir.path());
    EXPECT_FALSE(Progress::review().isShareReplay);
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
    // The text is built from the known members, so an element that no member claims disappears
    // with the next save.
    Progress::Save();
    EXPECT_EQ(s.store().getString("Progress+Shop+p_shop").find("futureThing"), std::string::npos);
}

TEST_F(SavePersistence, ADamagedSectionStartsAfreshAloneAndItsTextIsKept) {
    {
        Session s(dir.path());
        Progress::levels().Pack(1).Level(4).isOpen = true;
        Progress::achievements().flipsDone = 8;
        Progress::Save();
        // The damage goes in after the Save, which would otherwise write over it. One text breaks
        // off inside a closing tag, the other has no markup at all.
        s.store().setString("Progress+Shop+p_shop", "<Shop><currency>12</cur");
        s.store().setString("Progress+Missions+p_missions", "not xml at all");
    }
    // Declared before the session, so that warnings given while the save is being read are
    // counted.
    WarningCounter warnings;
    Session s(dir.path());
    Progress::GetInstance();
    EXPECT_EQ(warnings.lines.size(), 2u);
    // The check above lets the test go on after a failure, so this one must stop it before the
    // first line is read from an empty list.
    ASSERT_FALSE(warnings.lines.empty());
    // The sections are read with the shop ahead of the missions, so the shop's warning comes
    // first.
    EXPECT_NE(warnings.lines[0].find("Progress+Shop+p_shop"), std::string::npos);
    EXPECT_EQ(s.store().getString("Progress+Shop+p_shop+damaged"), "<Shop><currency>12</cur");
    EXPECT_EQ(s.store().getString("Progress+Missions+p_missions+damaged"), "not xml at all");
    // The sections after the damaged one are read.
    EXPECT_TRUE(Progress::levels().Pack(1).Level(4).isOpen);
    EXPECT_EQ(Progress::achievements().flipsDone, 8);
    // The damaged ones get their share of the set-up, once.
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
    EXPECT_EQ(Progress::shop().CraftItems.list.size(), 12u);
    EXPECT_EQ(Progress::missions().levels.size(), 2u);
    // And the fresh text is what the store holds now.
    EXPECT_NE(s.store().getString("Progress+Shop+p_shop").find("<CarShop>"), std::string::npos);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

// The flag that says the set-up has run lives in the settings, while what the set-up added lives
// in the shop and the missions. Losing the settings alone must not add it all again: a second pass
// over the kept shop would give 10 cars and 24 craft items instead of 5 and 12.
TEST_F(SavePersistence, ADamagedSettingsSectionDoesNotDoubleTheGarage) {
    {
        Session s(dir.path());
        Progress::shop().currency = 9;
        Progress::Save();
        // Well-formed XML, but "maybe" is not a boolean. One unreadable value is enough for the
        // whole section to count as damaged.
        s.store().setString("Progress+Settings+p_settings",
                            "<Settings><isMusic>maybe</isMusic></Settings>");
    }
    Session s(dir.path());
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
    EXPECT_EQ(Progress::shop().CraftItems.list.size(), 12u);
    EXPECT_EQ(Progress::missions().levels.size(), 2u);
    EXPECT_EQ(Progress::shop().currency, 9);
    EXPECT_TRUE(Progress::settings().progressSettingsApplied);
    EXPECT_TRUE(s.store().has("Progress+Settings+p_settings+damaged"));
}

TEST_F(SavePersistence, StoredValuesPlayCannotMakeAreClampedAndTheRestKept) {
    {
        Session s(dir.path());
        Progress::shop().XP = 70;
        Progress::levels().Pack(1).Level(3).stars = 2;
        Progress::Save();
        std::string shop = s.store().getString("Progress+Shop+p_shop");
        for (auto [from, to] : {std::pair{"<currency>0</currency>", "<currency>-500</currency>"},
                                {"<bombs>0</bombs>", "<bombs>-3</bombs>"},
                                {"<activeCar>0</activeCar>", "<activeCar>999</activeCar>"}}) {
            // The replacement needs a real position: with npos, replace would throw. Stopping here
            // also shows which element is no longer written as the row expects.
            const size_t at = shop.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            shop.replace(at, std::string_view(from).size(), to);
        }
        s.store().setString("Progress+Shop+p_shop", shop);
    }
    WarningCounter warnings;
    Session s(dir.path());
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(Progress::shop().bombs, 0);
    // An index out of range goes back to 0, not to the nearest one allowed.
    EXPECT_EQ(Progress::shop().activeCar, 0);
    // One warning for each value corrected. A damaged section would give a single warning and lose
    // the XP checked next.
    EXPECT_EQ(warnings.lines.size(), 3u);
    // The section was read, not started afresh.
    EXPECT_EQ(Progress::shop().XP, 70);
    EXPECT_EQ(Progress::levels().Pack(1).Level(3).stars, 2);
    EXPECT_FALSE(s.store().has("Progress+Shop+p_shop+damaged"));
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(SavePersistence, AbsurdStoredNumbersAreReadAsSoundOnesAndTheRestKept) {
    // The value is read through a function because it must be fetched from the second session,
    // long after the table has been built.
    struct Row {
        const char* key;
        const char* element;
        const char* stored;
        std::function<int()> read;
        int expected;
    };
    // The cap of 1'000'000'000 leaves 1'147'483'647 below the int limit, so rewards added to a
    // capped balance have ample room. Positions in the game are handled differently: an active
    // pack or level out of range goes back to 1, while monstro_max_level_played is held between
    // its ends, 2147483647 giving 46 and -5 giving 1.
    const std::vector<Row> rows = {
        // A balance past anything play makes would wrap into a debt at the next reward.
        {"Progress+Shop+p_shop", "currency", "2147483647", [] { return Progress::shop().currency; },
         1'000'000'000},
        {"Progress+Shop+p_shop", "currency", "-2147483648",
         [] { return Progress::shop().currency; }, 0},
        // Fuel that large turns negative in the meter, and no race can be started.
        {"Progress+GameEnergy+p_energy", "energy", "2147483647",
         [] { return GameEnergyLogic::GetEnergy(); }, 1'000'000'000},
        {"Progress+Levels+p_levels", "tickets", "2147483647",
         [] { return Progress::levels().tickets; }, 1'000'000'000},
        // The level records grow to reach the active level or the furthest one played.
        {"Progress+Levels+p_levels", "active_pack", "2147483647",
         [] { return Progress::levels().active_pack; }, 1},
        {"Progress+Levels+p_levels", "active_level", "-2147483648",
         [] { return Progress::levels().active_level; }, 1},
        {"Progress+Levels+p_levels", "monstro_max_level_played", "2147483647",
         [] { return Progress::levels().monstro_max_level_played; }, 46},
        {"Progress+Levels+p_levels", "monstro_max_level_played", "-5",
         [] { return Progress::levels().monstro_max_level_played; }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.element) + " = " + row.stored);
        // A new folder for each row keeps the earlier rows' corrected values out, so the single
        // warning expected below belongs to this row.
        zx::test::TempFolder folder;
        {
            Session s(folder.path());
            // A marker in the shop: if reading the bad number made that section start afresh, the
            // 70 would be gone.
            Progress::shop().XP = 70;
            Progress::Save();
            std::string text = s.store().getString(row.key);
            const std::string open = std::string("<") + row.element + ">";
            // Takes the first element of that name. Level records have tickets too, so the
            // section's own must come earlier in the text for that row to reach it.
            const size_t at = text.find(open);
            ASSERT_NE(at, std::string::npos);
            // Replaces whatever stands between the opening tag and the next one, so a row need not
            // know the old value: <currency>0</currency> becomes <currency>2147483647</currency>.
            const size_t end = text.find('<', at + open.size());
            text.replace(at + open.size(), end - at - open.size(), row.stored);
            s.store().setString(row.key, text);
        }
        WarningCounter warnings;
        Session s(folder.path());
        Progress::GetInstance();
        EXPECT_EQ(row.read(), row.expected);
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(Progress::shop().XP, 70) << "the rest is kept";
        // The list must not have grown towards the stored active_pack of 2147483647.
        EXPECT_EQ(Progress::levels()._pack.size(), 6u);
        EXPECT_FALSE(s.store().has(std::string(row.key) + "+damaged"));
        EXPECT_EQ(zx::log::errorCount(), 0);
    }
}

TEST_F(SavePersistence, OldGarageArraysAreWidenedAndWrittenAtOnce) {
    {
        Session s(dir.path());
        Progress::Save();
        std::string shop = s.store().getString("Progress+Shop+p_shop");
        const size_t at = shop.find("<premiumBougth>");
        ASSERT_NE(at, std::string::npos);
        // 16 is the length of the closing tag, so the replaced span covers the whole element. The
        // new one holds four entries where the present garage has five.
        const size_t end = shop.find("</premiumBougth>", at) + 16;
        shop.replace(at, end - at,
                     "<premiumBougth><boolean>true</boolean><boolean>false</boolean>"
                     "<boolean>false</boolean><boolean>false</boolean></premiumBougth>");
        s.store().setString("Progress+Shop+p_shop", shop);
    }
    Session s(dir.path());
    EXPECT_EQ(Progress::shop().Cars[0].premiumBougth.size(), 5u);
    EXPECT_TRUE(Progress::shop().Cars[0].premiumBougth[0]);
    // This run never calls Save, so five entries in the stored text can only have been written
    // while the section was being read.
    const std::string stored = s.store().getString("Progress+Shop+p_shop");
    const size_t at = stored.find("<premiumBougth>");
    // Only the first array was shortened, so the count must not run on into the arrays of the
    // other cars.
    const std::string first = stored.substr(at, stored.find("</premiumBougth>", at) - at);
    size_t entries = 0;
    // Searches again from one character past the last hit, so each opening tag is counted once and
    // the loop ends at npos.
    for (size_t p = first.find("<boolean>"); p != std::string::npos;
         p = first.find("<boolean>", p + 1))
        ++entries;
    EXPECT_EQ(entries, 5u) << "written at once";
}

TEST_F(SavePersistence, AKilledRunKeepsEverythingUpToTheLastWholeSave) {
    for (int stage = 0; stage < 3; ++stage) {
        // Each stage runs in a child process with its own copy of the memory, so a run can die
        // without a shutdown while the test lives on. All three children use one folder in turn,
        // each starting from what the one before had saved.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Nothing runs after _exit: no frame end, no quit, no destructor.
            Session* s = new Session(dir.path());
            // Adds to the value read from disk, so the total shows whether every stage saved and
            // the next one read it: 10, then 20, then 30.
            Progress::shop().currency += 10;
            if (stage == 1) s->engine->frame();  // a frame between the change and the save
            Progress::Save();
            Progress::shop().currency += 1000;  // changed after the last whole save
            // A frame after an unsaved change must not write that change: the extra 1000 has to be
            // lost in this stage as in the others.
            if (stage == 2) s->engine->frame();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The parent sees only how the child ended. Whether its save reached the disk is shown by
        // the total of 30 read below.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Session s(dir.path());
    EXPECT_EQ(Progress::shop().currency, 30);
    EXPECT_EQ(Progress::shop().carData.Cars.list.size(), 5u);
}

TEST_F(SavePersistence, ASceneLoadIsAWholeSave) {
    Session s(dir.path());
    Progress::shop().currency = 70;
    // No Save is called here. The load is carried out by the frame that follows, so the stored
    // text is checked only after it.
    s.engine->scenes().load("Empty");
    s.engine->frame();
    EXPECT_NE(s.store().getString("Progress+Shop+p_shop").find("<currency>70</currency>"),
              std::string::npos);
}

TEST_F(SavePersistence, OneSectionOrOneMemberIsWrittenAlone) {
    Session s(dir.path());
    Progress::shop().currency = 70;
    Progress::levels().tickets = 3;
    const auto has = [&](const char* key, const char* text) {
        return s.store().getString(key).find(text) != std::string::npos;
    };
    // The section is chosen by its type. The shop has changed as well, and its stored text must
    // stay old.
    Progress::Save<Progress::Levels>();
    EXPECT_TRUE(has("Progress+Levels+p_levels", "<tickets>3</tickets>"));
    EXPECT_FALSE(has("Progress+Shop+p_shop", "<currency>70</currency>"));
    // A name that matches no member writes nothing at all, not even the changed shop.
    Progress::SaveField("p_missing");
    EXPECT_FALSE(has("Progress+Shop+p_shop", "<currency>70</currency>"));
    Progress::SaveField("p_shop");
    EXPECT_TRUE(has("Progress+Shop+p_shop", "<currency>70</currency>"));
}

TEST_F(SavePersistence, FuelRefillsAcrossARestartOverNewYear) {
    // Five minutes before midnight, so the 450 seconds that follow end at 00:02:30 on 1 January
    // 2027. Reckoning by the day of the year alone would see the time run backwards.
    const double newYearsEve = localSeconds(2026, 12, 31, 23, 55, 0);
    {
        Session s(dir.path(), newYearsEve);
        GameEnergyLogic::Init();
        s.engine->frame();
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(GameEnergyLogic::GetFuelForRace());
        EXPECT_EQ(GameEnergyLogic::GetEnergy(), 40);
        Progress::Save();
    }
    // Seven and a half minutes later, in the new year.
    Session s(dir.path(), newYearsEve + 7 * 60 + 30);
    GameEnergyLogic::Init();
    s.engine->frame();
    // The 40 units saved plus 2 gained while no session was open.
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 42);
}

TEST_F(SavePersistence, EachSectionDamagedInTurnIsKeptAsideAndTheOthersRead) {
    const auto truncated = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    // The length of 9 is given because the text has a zero byte in the middle, where a plain C
    // string would end.
    const auto garbage = [](const std::string&) { return std::string("\x01\xff<<\0>>&;", 9); };
    // A key that exists with no text counts as damage too and must bring its one warning.
    const auto empty = [](const std::string&) { return std::string(); };
    // Each lambda has a type of its own, so std::function gives the array one common type. Eight
    // keys with three kinds of damage make 24 cases, each on its own folder.
    const std::function<std::string(const std::string&)> damages[] = {truncated, garbage, empty};
    for (const char* damaged : kKeys)
        for (const auto& damage : damages) {
            SCOPED_TRACE(damaged);
            zx::test::TempFolder folder;
            std::map<std::string, std::string> before;
            std::string bad;
            {
                Session s(folder.path());
                Progress::levels().Pack(1).Level(4).isOpen = true;
                Progress::shop().currency = 321;
                Progress::Save();
                // Taken before the damage, so these are the texts the other seven sections must
                // still have at the end.
                for (const char* key : kKeys) before[key] = s.store().getString(key);
                bad = damage(before[damaged]);
                s.store().setString(damaged, bad);
            }
            WarningCounter warnings;
            Session s(folder.path());
            Progress::GetInstance();
            // Saving again after the repair shows that the fresh section does not leak into the
            // others: they must come out letter for letter as the first run wrote them.
            Progress::Save();
            s.engine->frame();
            ASSERT_EQ(warnings.lines.size(), 1u);
            EXPECT_NE(warnings.lines[0].find(damaged), std::string::npos);
            EXPECT_EQ(s.store().getString(std::string(damaged) + "+damaged"), bad);
            for (const char* key : kKeys) {
                if (std::string_view(key) != damaged) {
                    EXPECT_EQ(s.store().getString(key), before[key]) << key;
                }
            }
            EXPECT_EQ(zx::log::errorCount(), 0);
        }
}
