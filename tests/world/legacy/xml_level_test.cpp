// The XML level format and the builder that streams a level in from it.
#include "world/legacy/xml_level.h"
#include "core/save/progress.h"
#include "objects/pickups/collectible_item.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "world/legacy/level_builder.h"
#include "world/legacy/node_activators.h"
#include "world/legacy/shadow.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace xmlClassTemplate;

// Checks level records on their way from XML to memory and back, then the activators that put
// nodes on pooled objects as a camera passes. The streaming tests hand nodes to Restart, move
// cameraX and call step themselves, so nothing depends on frame time. A node waits in rStack ahead
// of the camera, sits in active while placed, and goes to lStack once left behind. The activators
// refer to nodes by pointer, so a test's node vector has to stay in place while it steps. The last
// tests run LevelBuilder, which sets up the activators itself from a stored level.
struct XmlLevel : zx::testing::SceneTest {
    static LevelNode read(std::string_view body) {
        return XML::Deserialize<LevelNode>(std::string("<LevelNode>") + std::string(body) +
                                           "</LevelNode>");
    }

    /// An activator on plain pooled objects, following a camera x of our own.
    template <class A>
    A& activator(float range, int poolSize = 8) {
        A& a = scene().create("Activator").add<A>();
        // Copies the number, since the parameter is gone by the time the activator asks for its
        // range.
        a.range = [range] { return range; };
        // Reads the fixture's member at each call, so a test steers the activator just by
        // assigning cameraX.
        a.cameraX = [this] { return cameraX; };
        for (int i = 0; i < poolSize; ++i) {
            zx::Object& o = a.object().addChild("Pooled");
            o.setActive(false);
            a.pool.emplace_back(&o);
        }
        return a;
    }
    template <class A>
    static std::vector<float> placed(const A& a) {
        // The order is that of the active list, not sorted by x, so tests can also check which
        // node was placed first.
        std::vector<float> xs;
        for (const auto& entry : a.active) xs.push_back(entry.node->position.x);
        return xs;
    }
    float cameraX = 0;
};

TEST_F(XmlLevel, ARootAloneGivesEmptyListsAndTheDefaultStart) {
    const LevelNode level = read("");
    EXPECT_TRUE(level.l_ground.empty() && level.l_static.empty() && level.l_dynamic.empty() &&
                level.l_colletible.empty() && level.l_construction.empty() && level.l_ai.empty());
    EXPECT_EQ(level.startPosition, zx::Vec2(1, 1));
    LevelBuilder& builder = scene().create("Builder").add<LevelBuilder>();
    builder.levelNode = level;
    // With no ground nodes there is no last piece to take the finish from, yet the builder must
    // still give a defined place.
    EXPECT_EQ(builder.finishPosition(), zx::Vec2(1, 0));
}

TEST_F(XmlLevel, NodesReadByTheirElementNamesAndEnumsByTheirMembers) {
    // The text holds both spellings of the list with different contents, so the Ticket checked
    // below shows which one was read. It also holds an element no record knows, which must not
    // upset its neighbours.
    const LevelNode level = read(R"(
        <l_collectible><CollectibleObjectNode><amount>3</amount></CollectibleObjectNode></l_collectible>
        <l_colletible><CollectibleObjectNode><type>Ticket</type><amount>2</amount>
            <sprite><collection></collection></sprite></CollectibleObjectNode></l_colletible>
        <l_dynamic><DynamicObjectNode><shadowType>FixedSize</shadowType>
            <snd_crash>crash_wood_02_sn</snd_crash><sprite><id>4</id></sprite>
            <unknownThing>5</unknownThing></DynamicObjectNode></l_dynamic>)");
    ASSERT_EQ(level.l_colletible.size(), 1u) << "only the element spelled l_colletible is read";
    EXPECT_EQ(level.l_colletible[0].type, RaceLogic::enItem::Ticket);
    EXPECT_EQ(level.l_colletible[0].sprite->collection, std::string());
    ASSERT_EQ(level.l_dynamic.size(), 1u);
    const DynamicObjectNode& prop = level.l_dynamic[0];
    EXPECT_EQ(prop.shadowType, ShadowType::FixedSize);
    EXPECT_EQ(prop.snd_crash, ObjectActor::enCrashSound::crash_wood_02_sn);
    EXPECT_EQ(prop.sprite->id, 4);
    EXPECT_FALSE(prop.sprite->collection) << "a missing collection is not an empty one";
    EXPECT_FALSE(prop.collider);
}

TEST_F(XmlLevel, AWrittenLevelReadsBackTheSame) {
    LevelNode level;
    level.l_ground.push_back({{4, 0}, {8, 1}, {12, 1}, 24, -16, {-20, 0}});
    DynamicObjectNode prop;
    // The depth, z = 30, is checked after the round trip, so a writer that kept only x and y would
    // fail.
    prop.position = {3, 4, 30};
    prop.collider = Collider("PolygonCollider2D", {{0, 0}, {1, 0}, {0, 1}});
    prop.scrapList.push_back({PoolKind::ScrapDynamic::sc_boxes3, 2});
    level.l_dynamic.push_back(prop);
    level.finishPosition = 140;
    const std::string text = XML::Serialize(level);
    EXPECT_NE(text.find("<Vector2>"), std::string::npos) << "outline points are Vector2 items";
    EXPECT_NE(text.find("<scrap>sc_boxes3</scrap>"), std::string::npos)
        << "a debris piece is written by its name";
    const LevelNode back = XML::Deserialize<LevelNode>(text);
    ASSERT_EQ(back.l_dynamic.size(), 1u);
    EXPECT_EQ(back.l_dynamic[0].collider->vertices.size(), 3u);
    EXPECT_EQ(back.l_dynamic[0].position.z, 30);
    EXPECT_EQ(back.l_dynamic[0].scrapList.at(0).scrap, PoolKind::ScrapDynamic::sc_boxes3);
    // P3 is the second point in the braces above, so reading the points back in another order
    // would show here.
    EXPECT_EQ(back.l_ground[0].P3, zx::Vec2(8, 1));
    EXPECT_EQ(back.finishPosition, 140);
}

TEST_F(XmlLevel, AChangedCloneLeavesTheRecordReadAsItWas) {
    LevelNode level;
    level.l_ai.push_back({false, 1, {5, 0, 0}});
    level.l_dynamic.push_back({});
    level.l_dynamic[0].scrapList.push_back({PoolKind::ScrapDynamic::sc_boxes1, 1});
    LevelNode copy = level.Clone();
    copy.l_ai[0].type = 3;
    // The change is made two lists deep, in a scrap list inside a prop. A clone that shared its
    // inner lists would turn the original's 1 into 9.
    copy.l_dynamic[0].scrapList[0].num = 9;
    EXPECT_EQ(level.l_ai[0].type, 1);
    EXPECT_EQ(level.l_dynamic[0].scrapList[0].num, 1);
}

TEST_F(XmlLevel, ASceneObjectIsCapturedWithItsColliderAndPlace) {
    zx::Object& o = scene().create("Barrel");
    o.setPosition({7, 2});
    auto& circle = o.add<zx::CircleCollider>();
    circle.setOffset({0.5f, 0});
    circle.setRadius(2);
    const DynamicObjectNode node(o);
    ASSERT_TRUE(node.collider);
    EXPECT_EQ(node.collider->colliderType, "CircleCollider2D");
    // A circle is stored as two points: its offset, then its radius as the x of the second. Offset
    // (0.5, 0) and radius 2 give (0.5, 0) and (2, 0).
    ASSERT_EQ(node.collider->vertices.size(), 2u);
    EXPECT_EQ(zx::Vec2(node.collider->vertices[0]), zx::Vec2(0.5f, 0));
    EXPECT_EQ(zx::Vec2(node.collider->vertices[1]), zx::Vec2(2, 0));
    EXPECT_EQ(node.position.x, 7);
    // NaN sorts before every number here. A plain < is false both ways for NaN, which breaks the
    // ordering that sorting relies on.
    EXPECT_TRUE(positionLess(std::nanf(""), -1e9f));
}

TEST_F(XmlLevel, CollectedTicketsAreLeftOutByTheirRoundedPlace) {
    // removeCollectedTickets is given only the level, so the active pack and level decide which
    // saved ticket list it compares with.
    Progress::levels().active_pack = 1;
    Progress::levels().active_level = 2;
    // Places are whole numbers split by bars; the x is no number and has to be passed over without
    // harm.
    Progress::levels().Pack(1).Level(2).tickets = "12|x|";
    LevelNode level;
    // 12.4 and 11.6 both round to 12 and go; 13.6 rounds to 14 and stays. Cutting off the fraction
    // instead would turn 11.6 into 11 and keep it.
    for (float x : {12.4f, 13.6f, 11.6f}) {
        CollectibleObjectNode n;
        n.type = RaceLogic::enItem::Ticket;
        n.position.x = x;
        level.l_colletible.push_back(n);
    }
    level.l_colletible.push_back({});
    level.l_colletible.back().position.x = 12;  // a ruby where a ticket was
    LevelBuilder::removeCollectedTickets(level);
    std::vector<float> left;
    for (const auto& n : level.l_colletible) left.push_back(n.position.x);
    EXPECT_EQ(left, (std::vector<float>{13.6f, 12}));
}

TEST_F(XmlLevel, NodesComeBackFromTheLeftInReverseOrderWhenTheCameraJumpsBack) {
    auto& a = activator<CollectibleObjectsActivator>(5);
    std::vector<CollectibleObjectNode> nodes(4);
    for (int i = 0; i < 4; ++i) {
        nodes[size_t(i)].position.x = float(i * 10);
        nodes[size_t(i)].sprite = Sprite{};
    }
    a.Restart(nodes);
    a.step();
    EXPECT_EQ(placed(a), (std::vector<float>{0}));
    // A jump past every node: the three that were never in view at a step must still end up in
    // lStack, or they would be lost when the camera returns.
    cameraX = 100;
    a.step();
    EXPECT_TRUE(a.active.empty());
    EXPECT_EQ(a.lStack.size(), 4u);
    // With range 5 the view is 20 to 30, both ends included. The node at 30 is on top of lStack,
    // then 20; 10 is outside and stays.
    cameraX = 25;
    a.step();
    EXPECT_EQ(placed(a), (std::vector<float>{30, 20})) << "the last to leave comes back first";
}

TEST_F(XmlLevel, PropsStandingCloseTogetherComeInTheSameFrame) {
    struct Case {
        float next, appearsAt;
    };
    // With range 20, a camera at 83 reaches 103, the last of the three close props. When the next
    // prop is at 110 they come later, at about 86, where the reach of 106 is still short of 110,
    // so the fourth stays out.
    for (const Case c : {Case{200, 83}, Case{110, 86}}) {
        auto& a = activator<DynamicObjectsActivator>(20);
        std::vector<DynamicObjectNode> nodes(4);
        const float xs[] = {100, 101, 103, c.next};
        for (size_t i = 0; i < 4; ++i) {
            nodes[i].position.x = xs[i];
            nodes[i].sprite = Sprite{};
        }
        a.Restart(nodes);
        float firstSeen = -1;
        // Starts with a reach of 90, short of the first prop, and moves by the same half unit the
        // check below allows. If nothing appears before 95, firstSeen stays -1 and the check
        // fails.
        for (cameraX = 70; cameraX < 95 && firstSeen < 0; cameraX += 0.5f) {
            a.step();
            if (!a.active.empty()) {
                firstSeen = cameraX;
                EXPECT_EQ(a.active.size(), 3u) << "all three at once";
            }
        }
        EXPECT_NEAR(firstSeen, c.appearsAt, 0.5f) << "next prop at " << c.next;
        // The activator goes before this pass's node vector does, since its entries point to
        // nodes, and the next case starts with one of its own.
        a.object().destroy();
        engine.frame();
    }
}

TEST_F(XmlLevel, ACollectedPickupDoesNotComeBack) {
    auto& a = activator<CollectibleObjectsActivator>(5);
    std::vector<CollectibleObjectNode> nodes(1);
    nodes[0].sprite = Sprite{};
    a.Restart(nodes);
    a.step();
    ASSERT_EQ(a.active.size(), 1u);
    a.active[0].object->setActive(false);  // taken by the car
    cameraX = 100;
    // On leaving the view, a node whose object was switched off is dropped instead of going to
    // lStack, so the way back finds nothing to place.
    a.step();
    cameraX = 0;
    a.step();
    EXPECT_TRUE(a.active.empty());
    EXPECT_TRUE(a.lStack.empty() && a.rStack.empty());
}

TEST_F(XmlLevel, HardRaisesOnlyKindsBelowThreeAndKeepsTheOrder) {
    // No pooled objects are needed, because this test never steps and looks only at the waiting
    // nodes.
    auto& a = activator<AIActivator>(5, 0);
    std::vector<AIObjectNode> nodes(3);
    for (int i = 0; i < 3; ++i) nodes[size_t(i)] = {false, 3, {float(i), 0, 0}};
    a.Restart(nodes);
    a.raiseKinds(2);
    ASSERT_EQ(a.rStack.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The top of the stack is its last element, so node 0 sits at index 2 and would be the
        // first one placed.
        EXPECT_EQ(a.rStack[size_t(2 - i)]->position.x, float(i)) << "the first node stays on top";
        EXPECT_EQ(a.rStack[size_t(i)]->type, 3);
    }
    for (auto& n : nodes) n.type = 0;
    a.Restart(nodes);
    a.raiseKinds(2);
    // Only the sum is checked, so the test doesn't depend on which nodes are raised. The raises
    // show in the test's own vector because the activator works on these nodes and not on copies.
    EXPECT_EQ(nodes[0].type + nodes[1].type + nodes[2].type, 2) << "two raises in all";
}

TEST_F(XmlLevel, BadShapesAndAMissingLevelAreLoggedAndNothingBreaks) {
    engine.addSystem(std::make_unique<zx::Resources>());
    zx::Object& o = scene().create("Prop");
    auto& colliders = o.add<Colliders>();
    colliders.box = zx::Ref<zx::BoxCollider>(&o.add<zx::BoxCollider>());
    colliders.polygon = zx::Ref<zx::PolygonCollider>(&o.add<zx::PolygonCollider>());
    // One point is too few for a box, and two are too few for a polygon; each logs one error.
    applyCollider(Collider("BoxCollider2D", {{0, 0}}), o);
    applyCollider(Collider("PolygonCollider2D", {{0, 0}, {1, 1}}), o);
    EXPECT_EQ(zx::log::errorCount(), 2);
    applyCollider(Collider("HingeCollider2D", {{0, 0}, {1, 1}}), o);
    EXPECT_EQ(zx::log::errorCount(), 2) << "an unknown kind enables none, quietly";
    // Cleared so that the single error counted below can come only from StartBuilding.
    zx::log::resetErrorCount();
    LevelBuilder& builder = scene().create("Builder").add<LevelBuilder>();
    builder.StartBuilding(9, 9);
    EXPECT_EQ(zx::log::errorCount(), 1) << "XML_CORRUPTED : Level_9_9";
    EXPECT_FALSE(builder.groundActivator);
    zx::log::resetErrorCount();
}

TEST_F(XmlLevel, TheShippedLevelBuildsAndStreamsItsGroundAroundTheCamera) {
    engine.addSystem(std::make_unique<zx::Resources>());
    LevelBuilder& builder = scene().create("Builder").add<LevelBuilder>();
    // The checks inside the callback would pass unseen if it were never called, so the call itself
    // is recorded.
    bool called = false;
    builder.StartBuilding(1, 1, [&](zx::Object& start, zx::Object& finish) {
        called = true;
        EXPECT_EQ(start.position(), zx::Vec2(0, 1));
        EXPECT_EQ(finish.position(), zx::Vec2(141, 0));
    });
    engine.frame();
    EXPECT_TRUE(called);
    ASSERT_TRUE(builder.groundActivator);
    EXPECT_FALSE(builder.groundActivator->active.empty());
    EXPECT_EQ(builder.levelNodeInput->l_ground.size(), 20u);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(XmlLevel, PropsCastTheShadowOfTheirNodeAndEnemiesAFixedOne) {
    engine.addSystem(std::make_unique<zx::Resources>());
    LevelBuilder& builder = scene().create("Builder").add<LevelBuilder>();
    builder.StartBuilding(1, 1, {});
    engine.frame();
    ASSERT_TRUE(builder.dynamicActivator && builder.aiActivator);
    DynamicObjectsActivator& props = *builder.dynamicActivator;
    // Replaces the builder's own camera source, so the props are streamed around x = 34 whatever
    // camera the scene has.
    props.cameraX = [] { return 34.0f; };
    props.step();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(props.active.empty());
    for (const auto& entry : props.active) {
        const Shadow* shadow = entry.object->get<Shadow>();
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->size, entry.node->shadowSize);
        // The node and the component have separate enums that are compared by number, so their
        // members must keep matching values.
        EXPECT_EQ(int(shadow->shadowType), int(entry.node->shadowType));
    }
    ASSERT_FALSE(builder.aiActivator->pool.empty());
    for (const zx::Ref<zx::Object>& enemy : builder.aiActivator->pool) {
        const Shadow* shadow = enemy->get<Shadow>();
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->size, AIActivator::kEnemyShadowSize);
        EXPECT_EQ(shadow->shadowType, Shadow::ShadowType::FixedSize);
    }
}

}  // namespace
}  // namespace game
