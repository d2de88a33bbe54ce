// The stats bars of a car page: the values by upgrade level, shown only for the car in front.
#include "car/config/config_for_stats.h"
#include "garage/lab/stats_controller.h"
#include "lab_fixture.h"
#include "platform/anim/animator.h"

using namespace game;
using namespace game::testing;

// Gives StatsController a table and a save with known levels, then moves the scroller from another
// car's page to its own and compares the animator flag and the bar fills before and after.
TEST_F(LabTest, StatsBarsShowTheLevelsOfTheCarInFrontOnly) {
    ConfigForStats::stats row;
    row.speed = {{4, 6, 8, 9}};
    row.armor = {{2, 3, 4, 5}};
    row.turbo = {{1, 2, 3, 4}};
    ConfigForStats::instance().Cars.cars = {row, row};
    auto& car = Progress::shop().carData.Cars.list[1];
    // The level is an index into the row: 3 picks the fourth speed value, 9, drawn as 0.9, and
    // armour level 0 picks 2, drawn as 0.2.
    car.engineLevel = 3;
    car.armorLevel = 0;
    car.turboLevel = 7;  // no such level: the bar keeps its fill

    zx::Object& root = engine.scenes().active()->create("Stats");
    // Everything is wired while the root is inactive; it is switched on only when the references
    // and the animator's parameter are in place.
    root.setActive(false);
    auto& scroller = root.add<ShopCarScroller>();
    auto& stats = root.addChild("Bars").add<StatsController>();
    stats.number = 1;
    stats.SCS = scroller.refAs<ShopCarScroller>();
    auto bar = [&root](const char* name) {
        auto& image = root.addChild(name).add<zx::Image>();
        // Half full differs from the fills expected for speed and armour, so an untouched bar can
        // be told from a drawn one.
        image.fillAmount = 0.5f;
        return image.refAs<zx::Image>();
    };
    stats.fillSpeed = bar("Speed");
    stats.fillArmor = bar("Armor");
    stats.fillTurbo = bar("Turbo");
    auto& anim = stats.object().add<zx::Animator>();
    anim.parameters.push_back({"is_ON", zx::AnimatorParameterType::Bool});
    stats.Anim = anim.refAs<zx::Animator>();
    root.setActive(true);

    scroller.currentPage = 0;
    engine.frame();
    EXPECT_FALSE(anim.getBool("is_ON"));
    EXPECT_FLOAT_EQ(stats.fillSpeed->fillAmount, 0.5f) << "another car's page draws nothing";

    scroller.currentPage = 1;
    engine.frame();
    EXPECT_TRUE(anim.getBool("is_ON"));
    EXPECT_FLOAT_EQ(stats.fillSpeed->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(stats.fillArmor->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(stats.fillTurbo->fillAmount, 0.5f);
}
