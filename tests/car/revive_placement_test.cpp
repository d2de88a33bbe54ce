// Bringing the car back after a death: where it appears, and the enemy cars that make room.
#include "enemies/enemy_fixture.h"

#include "car/revive/car_respawner.h"
#include "enemies/car2d_ai_controller.h"
#include "world/streaming/new_level_generator.h"
#include "world/streaming/new_level_generator_item.h"

#include <algorithm>

using namespace game;
using game::testing::EnemyFixture;

namespace {

// Both tests compare the car's place after the respawn with figures worked out from its place
// before it, so that position is read first.
struct RevivePlacement : EnemyFixture {
    RevivePlacement() { ground(); }
};

TEST_F(RevivePlacement, TheCarReappearsAboveAndOrdinaryEnemiesThereDieButNotBosses) {
    Car2DController& player = target(0);
    CarRespawner& respawner = player.object().getOrAdd<CarRespawner>();
    respawner.CheckLayers();
    const zx::Vec2 died = player.object().position();
    // Without ground pieces ahead the car comes back 5 right and 20 up, then 0.5 higher.
    const zx::Vec2 back = died + zx::Vec2(5.0f, 20.5f);
    Car2DAIController& beside = enemy("enemy_02_oldMatt", back + zx::Vec2(1.0f, 0.0f));
    // The boss stands as close to the landing point as the ordinary enemy, 1 unit to the other
    // side, so distance cannot explain why one goes and the other stays.
    Car2DAIController& boss = enemy("BOS_01_Driller", back + zx::Vec2(-1.0f, 0.0f));
    // At 12 units this one must survive; with the first enemy at 1 unit it brackets the reach of
    // the clearing between 1 and 12.
    Car2DAIController& far = enemy("enemy_04_smarty", back + zx::Vec2(12.0f, 0.0f));
    engine.frame();

    player.Death();
    player.Respawn(*Progress::shop().Car());

    EXPECT_NEAR(player.object().position().x, back.x, 0.01f);
    EXPECT_NEAR(player.object().position().y, back.y, 0.01f);
    EXPECT_TRUE(respawner.changedLayer) << "protected on its own layer";
    EXPECT_FALSE(beside.object().activeSelf()) << "an enemy beside the car is taken away";
    EXPECT_TRUE(boss.object().activeSelf()) << "a boss stays";
    EXPECT_TRUE(far.object().activeSelf()) << "an enemy further off stays";
}

TEST_F(RevivePlacement, TheCarComesBackOverTheHighestGroundAheadTheLeftOfTwoEqualOnes) {
    Car2DController& player = target(0);
    CarRespawner& respawner = player.object().getOrAdd<CarRespawner>();
    respawner.CheckLayers();
    const float x = player.object().position().x;

    zx::Object& levelObject = scene().create("LevelGenerator");
    NewLevelGenerator& level = levelObject.add<NewLevelGenerator>();
    zx::Object& groundObject = scene().create("GroundGenerator");
    NewLevelGeneratorItem& ground = groundObject.add<NewLevelGeneratorItem>();
    // The generator is switched off and its list filled by hand, so the four pieces below are the
    // ground to choose from.
    ground.setEnabled(false);
    level.groundGenerator = ground;
    struct Piece {
        float dx, y;
    };
    // The highest piece lies 5 or more behind the car and does not count; of the two next
    // highest, the left one wins.
    for (const Piece& p : {Piece{12, 8}, Piece{-6, 50}, Piece{3, 8}, Piece{20, 2}}) {
        // The pieces go in out of x order: 12, -6, 3, 20. The piece at 12 comes before its equal
        // at 3, so taking the first one found would put the car at x + 17 instead of x + 8.
        zx::Object& piece = scene().create("Piece");
        piece.setPosition({x + p.dx, p.y});
        ground.activeItems.emplace_back(piece);
    }

    respawner.Respawn();

    EXPECT_NEAR(player.object().position().x, x + 3 + 5, 0.01f);
    // 8 is the chosen piece's height, 15 the lift above it and 0.5 the extra rise, 23.5 in all.
    // Counting the piece at -6 would give 65.5.
    EXPECT_NEAR(player.object().position().y, 8 + 15 + 0.5f, 0.01f);
    EXPECT_TRUE(std::is_sorted(
        ground.activeItems.begin(), ground.activeItems.end(),
        [](const auto& a, const auto& b) { return a->position().x < b->position().x; }))
        << "the streamer's list is left sorted by x";
}

}  // namespace
