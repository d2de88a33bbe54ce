// Fields of the save by path, as the test driver's get, set and expect reach them.
#include "core/save/save_paths.h"
#include "core/save/progress.h"
#include "core_fixture.h"

using namespace game;
using namespace game::testing;

namespace {
// Gives each test a save filled from the small catalogue. Values go in and come out as text
// through setSaveField, getSaveField and expectSaveField, and the tests compare that text with the
// typed members reached through Progress, so both views have to agree on one save.
struct SavePaths : CoreTest {
    SavePaths() { smallCatalogue(); }
};
}  // namespace

TEST_F(SavePaths, ReadAndWriteThroughRecordsListsAndEnums) {
    // Starts from a value other than the one written, so the 75 read later can only come from the
    // set.
    Progress::shop().currency = 120;
    struct Case {
        const char* path;
        const char* value;
    };
    // Numbers in a path pick list entries: _pack.1._level.2 is the record that Pack(1).Level(2)
    // returns, and list.1 is index 1. The values are spelt as the getter prints them, because the
    // loop compares the text read back exactly.
    const Case sets[] = {
        {"shop.currency", "75"},
        {"gameEnergy.energy", "12"},
        {"levels._pack.1._level.2.isOpen", "true"},
        {"levels._pack.3._level.9.tickets", "a|b"},
        {"settings.difficultyLevel", "Hightmare"},
        {"shop.carData.Cars.list.1.IsBought", "true"},
        {"shop.Cars.0.premiumBougth.4", "true"},
        {"achievements.Volt.currentCount", "2.5"},
    };
    for (const Case& c : sets) {
        const SaveFieldResult r = setSaveField(c.path, c.value);
        EXPECT_TRUE(r.ok) << r.value;
        EXPECT_EQ(getSaveField(c.path).value, c.value) << c.path;
    }
    EXPECT_EQ(Progress::shop().currency, 75);
    EXPECT_TRUE(Progress::levels().Pack(1).Level(2).isOpen);
    EXPECT_FALSE(Progress::levels().Pack(2).Level(1).isOpen) << "only the entry named";
    EXPECT_EQ(Progress::settings().difficultyLevel, LevelDifficult::Hightmare);
    EXPECT_TRUE(Progress::shop().carData.Cars.list[1].IsBought);
    EXPECT_FALSE(Progress::shop().carData.Cars.list[2].IsBought);
    EXPECT_TRUE(Progress::shop().Cars[0].premiumBougth[4]);
    EXPECT_EQ(getSaveField("shop.carData.CurrentCar.Name").value, "Bettlee");
    // Null members: a value reads as nothing, a record on the way is made on first use.
    EXPECT_EQ(getSaveField("shop.carData.CurrentGunName").value, "");
    EXPECT_TRUE(setSaveField("shop.carData.CurrentGunName", "Gun2").ok);
    EXPECT_EQ(Progress::shop().carData.CurrentGun()->Name, "Gun2");
    EXPECT_TRUE(setSaveField("shop.carData.Hull.LevelOfUpgrade", "2").ok);
    EXPECT_EQ(Progress::shop().carData.Hull->LevelOfUpgrade, 2);
    EXPECT_EQ(getSaveField("levels._pack.4._level.7.stars").value, "0");
    // The comparison goes by value, not by spelling: the field holds 2.5 and "2.50" still matches.
    EXPECT_TRUE(expectSaveField("achievements.Volt.currentCount", "2.50").ok);
    EXPECT_TRUE(expectSaveField("settings.difficultyLevel", "Hightmare").ok);
}

TEST_F(SavePaths, BadPathsAndValuesSayWhatIsWrong) {
    struct Case {
        const char* path;
        const char* value;  // nullptr: get
        const char* error;
    };
    // Each message starts with the whole path as given, even if the walk stops earlier:
    // levels._pack.9.isOpen fails at entry 9 of a list of 6.
    const Case cases[] = {
        {"shop.nothing", nullptr, "shop.nothing: no such field"},
        {"shop", nullptr, "shop: is a record, not a value"},
        {"shop.currency.x", nullptr, "shop.currency.x: is a value, not a record"},
        {"levels._pack", nullptr, "levels._pack: is a list of 6 entries, not a value"},
        {"levels._pack.9.isOpen", nullptr, "levels._pack.9.isOpen: no such field"},
        {"shop.currency", "lots", "shop.currency: cannot hold \"lots\""},
        {"shop.arena", "yes", "shop.arena: cannot hold \"yes\""},
        {"settings.difficultyLevel", "Impossible",
         "settings.difficultyLevel: cannot hold \"Impossible\""},
    };
    for (const Case& c : cases) {
        const SaveFieldResult r = c.value ? setSaveField(c.path, c.value) : getSaveField(c.path);
        EXPECT_FALSE(r.ok) << c.path;
        // On failure the value member carries the message instead of a field's text.
        EXPECT_EQ(r.value, c.error);
    }
    EXPECT_EQ(Progress::shop().currency, 0) << "a refused value changes nothing";
    const SaveFieldResult r = expectSaveField("shop.currency", "5");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.value, "shop.currency is 0, expected 5");
}
