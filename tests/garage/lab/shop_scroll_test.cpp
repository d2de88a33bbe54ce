// The garage's bomb keys: a digit drops that bomb at the marker, where it lands and goes off.
#include "garage/lab/shop_scroll.h"
#include "../../car/car_fixture.h"
#include "car/weapons/bomb_logic.h"
#include "platform/input/input.h"

using namespace game;
using game::testing::CarTest;

// Follows one key press through ShopScroll: a frame sees the digit held, a bomb appears in
// BombLogic's list, the floor is switched on, and the list is empty again once the bomb is gone.
TEST_F(CarTest, ADigitDropsThatBombAtTheMarkerAndItGoesOff) {
    zx::Object& floor = ground();
    // Starting inactive gives the later check of an active floor its meaning.
    floor.setActive(false);
    zx::Object& marker = scene().create("BombSpawn");
    marker.setPosition({3.0f, 2.0f});
    ShopScroll& keys = scene().create("Lab").add<ShopScroll>();
    keys.bombSpawn = zx::Ref<zx::Object>(&marker);
    keys.bombFloor = zx::Ref<zx::Object>(&floor);
    engine.frame();
    EXPECT_FALSE(floor.activeSelf()) << "the floor waits for the first bomb";

    zx::Input& input = engine.system<zx::Input>();
    input.keyDown("3");
    engine.frame();
    input.keyUp("3");
    BombLogic& bombs = BombLogic::instance();
    ASSERT_EQ(bombs.activeObjects.size(), 1u);
    zx::Object& bomb = *bombs.activeObjects.front().transform;
    // A match at position 0 tests only the start of the name, so a suffix after it is accepted.
    EXPECT_EQ(bomb.name().rfind("bomb_03", 0), 0u) << bomb.name();
    EXPECT_NEAR(bomb.position().x, 3.0f, 0.1f);
    EXPECT_TRUE(floor.activeSelf());

    run(1.5);
    EXPECT_NEAR(bomb.position().y, 0.25f, 0.1f) << "it lies on the ground";
    run(2.5);
    EXPECT_TRUE(bombs.activeObjects.empty()) << "it has gone off";
}
