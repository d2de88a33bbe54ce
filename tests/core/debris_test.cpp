// Debris: which pieces of a set fly, how they fly, and when their set goes back to the pool.
#include "core/debris/object_scraps.h"
#include "core/debris/scrap_common_logic.h"
#include "core/pool/pool.h"
#include "core_fixture.h"

namespace game::testing {
namespace {

struct DebrisTest : CoreTest {
    zx::Scene& scene() { return *engine.scenes().active(); }
    /// A prop set with one variant "dt" of `pieces` pieces.
    zx::Object& propSet(int pieces) {
        // The name matters: the pool test fetches the set by it, and Pool::Scraps::Barrel must
        // lead to the same set.
        zx::Object& set = scene().create("scraps_Barrel");
        zx::Object& variant = set.addChild("dt");
        for (int i = 0; i < pieces; ++i) variant.addChild("piece" + std::to_string(i));
        // The component finds a variant by the text of its entry, so this text has to match the
        // one given to SetType and ScrapObject.
        set.add<ObjectScraps>().ScrapItems = {{"dt", zx::Ref<zx::Object>(variant)}};
        return set;
    }
};

TEST_F(DebrisTest, APropFliesThePiecesWhoseShareStartsInTheRange) {
    zx::Object& set = propSet(10);
    auto& scraps = *set.get<ObjectScraps>();
    auto names = [](const std::vector<zx::Object*>& v) {
        std::vector<std::string> out;
        for (auto* o : v) out.push_back(o->name());
        return out;
    };
    // Piece i of ten starts at i / 10, and both ends of the range count. The starts 0, 0.1, 0.2
    // and 0.3 lie within 0 to 0.3, so four pieces fly, not three.
    EXPECT_EQ(names(scraps.SetType("dt", 0, 0.3f)),
              (std::vector<std::string>{"piece0", "piece1", "piece2", "piece3"}));
    // The last start is 0.9, below the range. The piece whose share holds 0.95 is taken instead:
    // 0.95 * 10 = 9.5, which falls in piece 9.
    EXPECT_EQ(names(scraps.SetType("dt", 0.95f, 1)), (std::vector<std::string>{"piece9"}))
        << "no share starts in the range: the piece at the lower end";
    EXPECT_EQ(names(scraps.SetType("dt", 0.5f, 0.5f)), (std::vector<std::string>{"piece5"}));
}

TEST_F(DebrisTest, ThePullGrowsEveryStepAndAFlyingPieceIsNotRelaunched) {
    zx::Object& piece = scene().create("piece");
    piece.setActive(false);
    auto& animator = ScrapCommonLogic::instance();
    // Launching switches the inactive piece on and puts it at the given point before its first
    // step.
    animator.animateScrap(piece, {1, 2}, 45, 1, 5, false, 0.2f);
    ASSERT_EQ(animator.activeScraps.size(), 1u);
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_EQ(piece.position(), zx::Vec2(1, 2));
    const zx::Vec2 launched = animator.activeScraps[0].force;
    EXPECT_NEAR(launched.x, 0, 1e-5) << "(1, 1) turned by 45 degrees points straight up";
    // The turned vector has a length of sqrt(2), about 1.414. The height is checked only from
    // below, so a stronger launch passes too.
    EXPECT_GE(launched.y, std::sqrt(2.0f) - 1e-4f);

    std::vector<float> drops;
    float vy = launched.y;
    for (int i = 0; i < 3; ++i) {
        animator.stepBallistic(0.02f);
        // `vy` holds the force before this step, so each entry is the loss of one step alone. A
        // constant pull would give equal losses; here they are 0.02, 0.04 and 0.06, or 0.12 in
        // all.
        drops.push_back(vy - animator.activeScraps[0].force.y);
        vy = animator.activeScraps[0].force.y;
    }
    EXPECT_NEAR(drops[0], 0.02f, 1e-6);
    EXPECT_NEAR(drops[1], 0.04f, 1e-6);
    EXPECT_NEAR(drops[2], 0.06f, 1e-6);

    const zx::Vec2 at = piece.position();
    // This second launch differs in place, angle and the other arguments, yet none of it may take
    // effect while the piece is in the air: the list, the position and the force stay as they
    // were.
    animator.animateScrap(piece, {50, 50}, 0, 2, 1, true, 1);
    EXPECT_EQ(animator.activeScraps.size(), 1u);
    EXPECT_EQ(piece.position(), at);
    EXPECT_EQ(animator.activeScraps[0].force.y, vy);
}

TEST_F(DebrisTest, PiecesHideAtTheEndOfTheirLifeAndTheirSetReturnsToThePool) {
    Pool::instance().Add(propSet(4), 1);
    // This is the same set that ScrapObject switches on below, so its pieces can be watched
    // through this pointer.
    zx::Object* set = Pool::instance().GetObject("scraps_Barrel");
    ASSERT_TRUE(set);
    Pool::ScrapObject({10, 0}, Pool::Scraps::Barrel, "dt", 0, 1);
    EXPECT_TRUE(set->activeSelf());
    EXPECT_EQ(ScrapCommonLogic::instance().activeScraps.size(), 4u);
    engine.run(1.0);
    EXPECT_NE(set->child(0).child(0).position(), zx::Vec2(10, 0)) << "in flight";
    // The total is now 2.1 s, just past the two seconds after which the set goes back.
    engine.run(1.1);
    EXPECT_FALSE(set->activeSelf()) << "a prop set counts two seconds and goes back";
}

TEST_F(DebrisTest, EnemyDebrisFindsItsKindAndLookVariant) {
    zx::Object& set = scene().create("ScrapsEnemies");
    zx::Object& gator = set.addChild("enemy_01_gator");
    for (int look = 0; look < 2; ++look) {
        zx::Object& v = gator.addChild("look" + std::to_string(look));
        v.addChild("a");
        v.addChild("b");
    }
    // A boss has its pieces directly below its kind, without the level of look variants that the
    // gator has. The pieces are therefore one step nearer to the set.
    zx::Object& boss = set.addChild("BOS_01_Driller");
    boss.addChild("c");
    set.setActive(false);
    Pool::instance().Add(set, 1);
    zx::Object* pooled = Pool::instance().GetObject("ScrapsEnemies");

    Pool::ScrapEnemy({0, 0}, true, 0, "enemy_09_nobody", 0);
    EXPECT_FALSE(pooled->activeSelf()) << "no kind of that name: no debris, set left in the pool";
    EXPECT_TRUE(ScrapCommonLogic::instance().activeScraps.empty());

    // The last argument picks the look. Look 1 is switched on, look 0 is switched off, and only
    // the two pieces of look 1 fly.
    Pool::ScrapEnemy({5, 0}, true, 0, "enemy_01_gator", 1);
    EXPECT_TRUE(pooled->activeSelf());
    zx::Object& kind = *pooled->findChild("enemy_01_gator");
    EXPECT_FALSE(kind.child(0).activeSelf());
    EXPECT_TRUE(kind.child(1).activeSelf());
    EXPECT_EQ(ScrapCommonLogic::instance().activeScraps.size(), 2u);
    engine.run(5.1);
    EXPECT_FALSE(pooled->activeSelf()) << "the first piece to land takes its whole set back";

    Pool::ScrapEnemy({5, 0}, false, 0, "BOS_01_Driller", 0);
    EXPECT_EQ(ScrapCommonLogic::instance().activeScraps.size(), 1u);
    engine.run(5.1);
    // A gator piece climbs look, kind, set, so its great-grandparent is the set itself. A boss
    // piece climbs kind, set, holder and ends one level too high, so the set stays active while
    // its piece is hidden.
    EXPECT_TRUE(pooled->activeSelf()) << "a boss set's great-grandparent is the pool's holder";
    EXPECT_FALSE(pooled->findChild("BOS_01_Driller/c")->activeSelf());
}

}  // namespace
}  // namespace game::testing
