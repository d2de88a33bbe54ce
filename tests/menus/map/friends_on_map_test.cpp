// Friends on the level map: which cell each person stands on, what a cell's holder shows, and
// that with no one signed in no avatar appears.
#include "../../core/core_fixture.h"
#include "core/save/progress.h"
#include "menus/map/cell_container.h"
#include "menus/map/friends/facebook_friends_level_logic.h"
#include "menus/map/friends/map_friend_container.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "services/social/fb_leaderboard.h"

using namespace game;
using namespace game::testing;

namespace {

// Builds people and avatar atlases by hand and checks how a person gets to a cell of the level map
// and what that cell then draws. The first test asks FacebookFriendsLevelLogic::cellIndex for the
// cell alone. The next two feed a lone MapFriendContainer through Setup, and the last wires logic,
// cell and holder together and lets the engine run. All of them work on the state held by Progress
// or the engine, so each sets what it needs before reading a result.
FB_Score person(std::string id, int value) {
    FB_Score s;
    s.UserId = std::move(id);
    s.value = value;
    return s;
}

struct FriendsOnMap : CoreTest {
    MapFriendContainer& holder() {
        zx::Object& o = engine.scenes().active()->create("Friends");
        auto& h = o.add<MapFriendContainer>();
        h.friendAvatar = o.addChild("Avatar").add<zx::RawImage>().refAs<zx::RawImage>();
        return h;
    }
    // Sixty frames count as one second, and the product is cut to a whole number: 1.1f gives 66
    // frames.
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame();
    }
};

AtlasCreator::Atlas atlasOf(std::string texture, std::vector<AtlasCreator::AtlasDescriptor> d) {
    AtlasCreator::Atlas a;
    a.textureName = std::move(texture);
    a.uvRects = std::move(d);
    return a;
}

}  // namespace

TEST_F(FriendsOnMap, EachPersonStandsOnTheCellOfTheirLevel) {
    // Level 2_4 comes right after 2_3, so it is global 13 and cell 12. The score of 30 would give
    // cell 29, so the last case passes only if the active level wins over the score.
    Progress::levels().active_pack = 2;
    Progress::levels().active_level = 4;
    struct Case {
        FB_Score user;
        int cell;
    } cases[] = {
        {person("friend", 12), 11},  // level 2_3, global 12
        {person("friend", 36), 35},  // the last level
        {person("friend", 0), 0},    // out of range: the first cell
        {person("friend", 37), 0},
        {person("me", 30), 12},  // the player stands on the active level 2_4, whatever the score
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacebookFriendsLevelLogic::cellIndex(c.user, "me"), c.cell) << c.user.value;
}

TEST_F(FriendsOnMap, ACellTakesTheLastMatchingPictureAndAnEntryForAMissingOne) {
    std::vector<AtlasCreator::Atlas> atlases;
    // "ann" is in both atlases with different corners, so the texture name and x = 0.5 tell which
    // match was kept.
    atlases.push_back(atlasOf("avatarSquare0", {{"ann", {0, 0, 0.5f, 0.5f}}}));
    atlases.push_back(
        atlasOf("avatarSquare1", {{"bob", {0, 0, 1, 1}}, {"ann", {0.5f, 0, 0.5f, 0.5f}}}));
    MapFriendContainer& h = holder();
    // Switched off first, so that the active check below proves Setup turns the holder on.
    h.object().setActive(false);

    h.Setup(person("ann", 3), atlases);
    EXPECT_TRUE(h.object().activeSelf());
    ASSERT_EQ(h.friendsTextures.size(), 1u);
    EXPECT_EQ(h.friendsTextures[0].tex, "avatarSquare1");
    EXPECT_FLOAT_EQ(h.friendsTextures[0].reck.x, 0.5f);
    EXPECT_EQ(h.friendAvatar->texture, "avatarSquare1");
    // The far edge is x plus width: 0.5 + 0.5 = 1.0. The rectangle in the first atlas would give
    // 0.5.
    EXPECT_FLOAT_EQ(h.friendAvatar->uvMax.x, 1.0f);

    // A second Setup adds to the holder's list and does not replace it, so "carl" becomes entry 1
    // even without a picture.
    h.Setup(person("carl", 3), atlases);
    ASSERT_EQ(h.friendsTextures.size(), 2u);
    EXPECT_EQ(h.friendsTextures[1].tex, "");
    EXPECT_FLOAT_EQ(h.friendsTextures[1].reck.width, 0.0f);
    // No picture: the silhouette behind shows instead of a blank square.
    EXPECT_FALSE(h.friendAvatar->enabled());
}

TEST_F(FriendsOnMap, TwoPeopleOnOneCellTakeTurnsEveryFiveSeconds) {
    std::vector<AtlasCreator::Atlas> atlases;
    atlases.push_back(atlasOf("a", {{"ann", {0, 0, 1, 1}}}));
    atlases.push_back(atlasOf("b", {{"bob", {0, 0, 1, 1}}}));
    MapFriendContainer& h = holder();
    h.object().setActive(false);
    h.Setup(person("ann", 3), atlases);
    h.Setup(person("bob", 3), atlases);
    h.object().setActive(false);
    h.object().setActive(true);  // the cycle starts on enabling
    EXPECT_EQ(h.friendAvatar->texture, "b");
    // The first change comes within 1.1 seconds of enabling. The later looks fall at 6.1 and 11.1
    // seconds, one five-second turn apart, so each finds the other picture.
    run(1.1f);
    EXPECT_EQ(h.friendAvatar->texture, "a");
    run(5);
    EXPECT_EQ(h.friendAvatar->texture, "b");
    run(5);
    EXPECT_EQ(h.friendAvatar->texture, "a");
}

TEST_F(FriendsOnMap, WithNoOneSignedInTheMapShowsNoAvatar) {
    // A friend is on the saved list, so an empty list is not what keeps the avatar away.
    Progress::settings().AllFriendsinFB = {person("ann", 5)};
    zx::Object& map = engine.scenes().active()->create("Map");
    // Kept off while the parts are wired, so that enabling finds the containers already filled.
    map.setActive(false);
    auto& logic = map.add<FacebookFriendsLevelLogic>();
    zx::Object& cellObject = map.addChild("Cell_1_5");
    auto& cell = cellObject.add<CellContainer>();
    zx::Object& friends = cellObject.addChild("Friends");
    cell.FacebookFriendContainer = friends.add<MapFriendContainer>().refAs<MapFriendContainer>();
    logic.containers = {cell.refAs<CellContainer>()};
    map.setActive(true);
    EXPECT_FALSE(friends.activeSelf());
    // Ten seconds of frames give a late update the chance to show the holder after all.
    run(10);
    EXPECT_FALSE(friends.activeSelf());
    EXPECT_FALSE(FBLeaderboard::CurrentUser.has_value());
}
