// Configuration: the shipped tuning assets, and what a missing or damaged asset gives.
#include "core/config/configs.h"
#include "core/config/level_difficulty_settings.h"
#include "core/config/physics_settings.h"
#include "core/config/price_config.h"
#include "core/config/shop_manager.h"
#include "core_fixture.h"
#include "platform/storage/resources.h"
#include "platform/storage/temp_folder.h"

#include <fstream>

using namespace game;
using namespace game::testing;

namespace {

struct Config : CoreTest {
    /// Errors logged while it lives.
    struct Errors {
        // The sink holds a pointer to this object, so the object must stay where it is and the
        // destructor must take the sink away; otherwise a later log line would write into a dead
        // object.
        Errors() {
            id = zx::log::addSink([this](zx::LogLevel level, std::string_view text) {
                if (level == zx::LogLevel::Error) lines.emplace_back(text);
            });
        }
        ~Errors() { zx::log::removeSink(id); }
        int id;
        std::vector<std::string> lines;
    };

    /// Points the resource store at a folder whose config/ holds these files.
    void assets(std::initializer_list<std::pair<const char*, const char*>> files) {
        // ofstream creates no folders and fails silently, so GameData has to exist before a name
        // such as GameData/Level_1_2.xml is written.
        std::filesystem::create_directories(dir.path() / "config" / "GameData");
        std::filesystem::create_directories(dir.path() / "scenes");
        // Each stream is a temporary that closes, and so flushes, at the end of the statement; the
        // files are complete before setRoot makes the store look at them.
        for (auto& [name, text] : files) std::ofstream(dir.path() / "config" / name) << text;
        engine.system<zx::Resources>().setRoot(dir.path());
    }
    zx::test::TempFolder dir;
};

/// A small configuration record of the kind the car and level assets hold.
struct Sample {
    // Compared with the document's root element: a well-formed file with the root Different is
    // rejected as corrupted.
    static constexpr std::string_view typeName = "Sample";
    int speed = 7;
    std::string title = "none";
    std::vector<float> table;
    // The one list of element names used for both reading and writing, so a field left out of it
    // would neither load nor be saved.
    void fields(zx::Fields& f) { f("speed", speed)("title", title)("table", table); }
};

}  // namespace

TEST_F(Config, TheShippedTuningIsPlayable) {
    Errors errors;
    const ShopManager& shop = ShopManager::instance();
    // ASSERT, because the lines below index entries 0 and 4.
    ASSERT_EQ(shop.cars.size(), 5u);
    EXPECT_EQ(shop.cars[0].name, "Bettlee");
    EXPECT_EQ(shop.cars[4].name, "Car5");
    EXPECT_EQ(shop.gadgets.size(), 8u);
    EXPECT_FALSE(shop.guns.empty());
    EXPECT_FALSE(shop.bombs.empty());
    const PriceConfig::Energy& e = PriceConfig::instance().energy;
    EXPECT_GT(e.maxValue, 0);
    EXPECT_GT(e.eachStart, 0);
    EXPECT_LT(e.eachStart, e.maxValue);
    EXPECT_GT(e.restoreTime, 0);
    EXPECT_GT(e.fuelPack4, e.fuelPack1);
    const PhysicsSettings& p = PhysicsSettings::instance();
    for (float back : {p.groundGeneratorBack, p.objectsGeneratorBack, p.decorsGeneratorBack,
                       p.enemiesGeneratorBack, p.bonusesGeneratorBack})
        EXPECT_GT(back, 0) << "streamed content behind the camera goes away";
    // An enemy car is let out, or dropped back, just inside the enemies' reach behind the camera;
    // the ground there, up to one ground segment (20 units) further back, must still stand.
    EXPECT_GE(p.groundGeneratorBack, p.enemiesGeneratorBack + 20)
        << "a car dropped behind the camera would fall through ground already switched off";
    const LevelDifficultySettings::Debuff& d = LevelDifficultySettings::instance().debuff;
    // With 5 points a bullet, for example, the threshold must be 50 or more.
    EXPECT_GE(d.percentOnOmnomnom / d.percentDamageBullet, 10)
        << "the meter takes many debuff bullets to fill";
    EXPECT_LT(d.percentOnDebuff, d.percentOnOmnomnom);
    EXPECT_EQ(MissionsConfig::instance().Levels.size(), 4u);
    EXPECT_TRUE(errors.lines.empty());
}

// Each step of difficulty is felt: the car starts with less of its health, the enemies come
// stronger and speed up more once the sauce meter is full, and the win pays more.
TEST_F(Config, EachStepOfDifficultyIsHarderThanTheOneBefore) {
    Errors errors;
    const MissionsConfig& missions = MissionsConfig::instance();
    ASSERT_EQ(missions.Percent.size(), 4u) << "1_1, 1_2, 1_3 and every other level";
    // Starting at 1 lets the first row pass the comparison with the row before. After that a value
    // may stay equal or fall: 0.8 after 0.9 passes, 0.9 after 0.8 fails.
    float hardBefore = 1, nightmareBefore = 1;
    for (const auto& row : missions.Percent) {
        SCOPED_TRACE(row.NameLevel);
        EXPECT_GT(row.NightmareHealthPercent, 0.4f) << "the best car still wins";
        EXPECT_LT(row.NightmareHealthPercent, row.HardHealthPercent);
        EXPECT_LT(row.HardHealthPercent, 1);
        EXPECT_LE(row.HardHealthPercent, hardBefore) << "the first levels ease a player in";
        EXPECT_LE(row.NightmareHealthPercent, nightmareBefore);
        hardBefore = row.HardHealthPercent;
        nightmareBefore = row.NightmareHealthPercent;
    }
    const LevelDifficultySettings& d = LevelDifficultySettings::instance();
    EXPECT_GT(d.hp.hard, 1);
    EXPECT_GT(d.hp.hightmare, d.hp.hard);
    EXPECT_GT(d.debuff.percentSpeedingAiEasy, 1) << "a percent of the top speed, felt";
    EXPECT_GT(d.debuff.percentSpeedingAiHard, d.debuff.percentSpeedingAiEasy);
    EXPECT_GT(d.debuff.percentSpeedingAiHightmare, d.debuff.percentSpeedingAiHard);
    EXPECT_GT(d.rubies.hard, d.rubies.easy);
    EXPECT_GT(d.rubies.hightmare, d.rubies.hard);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Config, MissingAndDamagedObjectsFallBackToConstructorValues) {
    // The text breaks off inside the closing tag, after a complete 90. Width still comes out as
    // 80, so nothing read from a damaged file is kept.
    assets({{"PhysicsSettingsConfig.xml", "<PhysicsSettings><Width>90</Wid"}});
    Errors errors;
    // No file for PriceConfig was written, so its values are the constructor's, silently.
    // Configs::Load is stricter and logs an error for a missing asset.
    const PriceConfig& price = PriceConfig::instance();
    EXPECT_EQ(price.energy.maxValue, 0);
    EXPECT_TRUE(errors.lines.empty()) << "a missing object is no error";
    const PhysicsSettings& p = PhysicsSettings::instance();
    EXPECT_EQ(p.Width, 80);
    EXPECT_EQ(p.groundGenerator, 150);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "XML_CORRUPTED : PhysicsSettingsConfig");
    // The error was expected, so the count is cleared before the test ends.
    zx::log::resetErrorCount();
}

TEST_F(Config, RecordsLoadFromTextAssets) {
    // The first file has an element Sample does not know and lacks title; both are tolerated. The
    // three names tried later fail in different ways: cut off, wrong root, no file at all.
    assets({{"GameData/Level_1_2.xml",
             "<?xml version=\"1.0\"?><Sample><speed>12</speed><extra>1</extra>"
             "<table><float>0.5</float><float>2</float></table></Sample>"},
            {"Broken.xml", "<Sample><speed>12</sp"},
            {"Other.xml", "<Different><speed>3</speed></Different>"}});
    EXPECT_EQ(Configs::removeFolderNames("GameData/Level_1_2"), "Level_1_2");
    EXPECT_EQ(Configs::removeFolderNames("audio"), "audio");

    Errors errors;
    const std::optional<Sample> s = Configs::Load<Sample>("GameData/Level_1_2");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->speed, 12);
    EXPECT_EQ(s->title, "none") << "a missing element keeps the constructor value";
    EXPECT_EQ(s->table, (std::vector<float>{0.5f, 2}));
    EXPECT_TRUE(errors.lines.empty());

    for (const char* name : {"Broken", "Other", "Missing"}) {
        // Emptied for each name so that the count of 1 belongs to this load alone.
        errors.lines.clear();
        EXPECT_FALSE(Configs::Load<Sample>(name)) << name;
        ASSERT_EQ(errors.lines.size(), 1u) << name;
        EXPECT_EQ(errors.lines[0], std::string("XML_CORRUPTED : ") + name)
            << "the error names the asset alone";
    }
    zx::log::resetErrorCount();

    Sample x;
    x.speed = -3;
    // Angle brackets and the ampersand are markup in XML, so the text survives only if writing
    // escapes them and reading turns them back.
    x.title = "a <b> & c";
    x.table = {1.25f};
    const Sample back = XML::Deserialize<Sample>(XML::Serialize(x));
    EXPECT_EQ(back.speed, -3);
    EXPECT_EQ(back.title, "a <b> & c");
    EXPECT_EQ(back.table, x.table);
    // Deserialize throws on bad text, whereas Load turns the same kind of failure into an empty
    // result and a log line.
    EXPECT_THROW(XML::Deserialize<Sample>("<Sample>"), std::runtime_error);
}
