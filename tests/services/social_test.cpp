// The social layer: the score coding, the user records, the stored id and token, and the avatar
// atlases with their circle crop.
#include "core/save/progress.h"
#include "platform/storage/settings_store.h"
#include "services/services_fixture.h"
#include "services/social/atlas.h"
#include "services/social/atlas_creator.h"
#include "services/social/fb_leaderboard.h"

namespace game::testing {
namespace {

using Image = AtlasCreator::Image;

// A picture of one flat colour. The default is not 0, so pixels that a crop leaves empty, which
// are 0, can be told from copied ones. The sides are widened before multiplying so the product is
// not formed in int.
std::shared_ptr<zx::PixelImage> picture(int w, int h, uint32_t colour = 0xff0000ffu) {
    auto p = std::make_shared<zx::PixelImage>();
    p->width = w;
    p->height = h;
    p->pixels.assign(size_t(w) * size_t(h), colour);
    return p;
}

TEST(SocialScore, CodesLevelPercentAndDistance) {
    const int64_t s = FBLeaderboard::FBScore(3, 1234, 0.57f);
    // Level times 1'000'000'000, plus whole percent times 1'000'000, plus distance: 3'000'000'000
    // + 57 * 1'000'000 + 1234.
    EXPECT_EQ(s, 3'057'001'234);
    EXPECT_EQ(FBLeaderboard::ScoreLevel(s), 3);
    EXPECT_FLOAT_EQ(FBLeaderboard::ScorePercent(s), 0.57f);
    EXPECT_EQ(FBLeaderboard::ScoreDistanse(s), 1234);
    // Anything under 1'000'000'000 carries no level part and reads as level 1 with no percent and
    // no distance, even where its digits would give some.
    EXPECT_EQ(FBLeaderboard::ScoreLevel(999'999'999), 1);
    EXPECT_EQ(FBLeaderboard::ScorePercent(999'999'999), 0);
    EXPECT_EQ(FBLeaderboard::ScoreDistanse(999'999'999), 0);
    // With a single argument the number is returned as it is, without the level factor.
    EXPECT_EQ(FBLeaderboard::FBScore(17), 17);

    FBUser a, b;
    a.score = 2'000'000'500;
    b.score = 9'000'000'100;
    EXPECT_LT(a.CompareTo(b), 0);  // only the distances count: 500 goes before 100
    EXPECT_GT(b.CompareTo(a), 0);
    // The levels now differ, 2 against 1, but both distances are 500, so the two rank as equal.
    b.score = 1'000'000'500;
    EXPECT_EQ(a.CompareTo(b), 0);

    // Tscore is shared by all records. SetScore changes it, and the record's own score, only when
    // userIsPlayer is set.
    FBUser::Tscore = 5;
    b.SetScore(42);  // a friend's record takes no score
    EXPECT_EQ(b.score, 1'000'000'500);
    EXPECT_EQ(FBUser::Tscore, 5);
    a.userIsPlayer = true;
    a.SetScore(42);
    EXPECT_EQ(a.score, 42);
    EXPECT_EQ(FBUser::Tscore, 42);
}

TEST_F(ServicesTest, TheIdIsStoredAndTheTokenNeverIs) {
    EXPECT_FALSE(FBLeaderboard::IsUserLoggedIn());
    EXPECT_EQ(FBLeaderboard::UserId(), "");
    FBLeaderboard::setUserId("1234");
    EXPECT_EQ(engine.system<zx::SettingsStore>().getString("fb_id"), "1234");
    FBLeaderboard::setAccessToken("secret-token");
    // The token can be read back during the run, yet no entry for it appears in the settings
    // store, unlike the id above.
    EXPECT_EQ(FBLeaderboard::AccessToken(), "secret-token");
    EXPECT_FALSE(engine.system<zx::SettingsStore>().has("fb_token"));

    FBUser user;
    int updates = 0;
    user.OnImageUpdated.add([&](FBUser&) { ++updates; });
    EXPECT_EQ(user.image(), nullptr);  // no default pictures on this platform
    // The square picture fires OnImageUpdated but leaves loadImage false; only setImage raises the
    // flag. Both calls notify, hence two updates.
    user.setImageSquare(picture(2, 2));
    EXPECT_FALSE(user.loadImage);
    user.setImage(picture(4, 4));
    EXPECT_TRUE(user.loadImage);
    EXPECT_EQ(user.image()->width, 4);
    EXPECT_EQ(updates, 2);
}

// A page is 1024 on a side, so it takes four pictures of 512. Of the seven entries the repeated u0
// and the one called Unknown are skipped, leaving u0 to u4: four on the first page and u4 on a
// second.
TEST(AvatarAtlas, PacksInOrderSkipsRepeatsAndOpensAtlasesAsNeeded) {
    std::vector<Image> images;
    for (int i = 0; i < 5; ++i) images.push_back({"u" + std::to_string(i), picture(512, 512)});
    images.insert(images.begin() + 1, {"u0", picture(512, 512)});  // a second of one name
    images.push_back({"Unknown", picture(8, 8)});                  // every node is "Unknown"
    const auto atlases = AtlasCreator::CreateAtlas("avatarSquare", images, nullptr);
    ASSERT_EQ(atlases.size(), 2u);
    ASSERT_EQ(atlases[0].uvRects.size(), 4u);
    EXPECT_EQ(atlases[0].uvRects[1].name, "u1");
    EXPECT_EQ(atlases[0].root->sortIndex, 5);  // four placed, one that did not fit
    ASSERT_EQ(atlases[1].uvRects.size(), 1u);
    EXPECT_EQ(atlases[1].uvRects[0].name, "u4");
    EXPECT_EQ(atlases[1].root->sortIndex, 1);
    const AtlasCreator::PixelRect uv = atlases[0].uvRects[0].uvRect;
    // The rectangle is drawn in by half a texel on each side, so filtering does not pick up a
    // neighbour: it starts at 0.5 / 1024 and is 512 / 1024 - 1 / 1024 wide.
    EXPECT_FLOAT_EQ(uv.x, 0.5f / 1024);
    EXPECT_FLOAT_EQ(uv.width, 0.5f - 1.0f / 1024);
    EXPECT_EQ(atlases[1].texture->pixels[0], 0xff0000ffu);
}

TEST(AvatarAtlas, AnOversizedPictureIsLeftOutAndTheRestPacked) {
    // 1025 is one more than the page's side, so no new page could ever hold it; it must be passed
    // over without opening an atlas for it.
    const std::vector<Image> images{{"big", picture(1025, 10)}, {"ok", picture(10, 10)}};
    const auto atlases = AtlasCreator::CreateAtlas("avatarCircle", images, nullptr);
    ASSERT_EQ(atlases.size(), 1u);
    ASSERT_EQ(atlases[0].uvRects.size(), 1u);
    EXPECT_EQ(atlases[0].uvRects[0].name, "ok");
}

TEST(AvatarAtlas, TheCircleCropStaysInsideBothPictures) {
    // The corner at (0, 0) is about 5.7 from the centre (4, 4), beyond the radius of 4, so it
    // stays 0. Index 4 * 8 + 4 is row 4, column 4, the centre itself.
    const auto square = AtlasCreator::CalculateTexture(8, 8, 4, 4, 4, *picture(8, 8));
    EXPECT_EQ(square->pixels[0], 0u);                   // a corner is outside the circle
    EXPECT_EQ(square->pixels[4 * 8 + 4], 0xff0000ffu);  // the middle is inside
    // A circle larger than its source, and a result smaller than the circle.
    const auto wide = AtlasCreator::CalculateTexture(6, 6, 10, 3, 3, *picture(6, 6));
    EXPECT_EQ(wide->pixels.size(), 36u);
    EXPECT_EQ(wide->pixels[0], 0u);
    // A circle centred far outside the source finds nothing to copy, so all 4 * 4 = 16 pixels stay
    // 0.
    const auto off = AtlasCreator::CalculateTexture(4, 4, 2, -50, -50, *picture(4, 4));
    EXPECT_EQ(std::count(off->pixels.begin(), off->pixels.end(), 0u), 16);
}

TEST_F(ServicesTest, TheFriendsAtlasesComeOnceEveryPictureIsThere) {
    auto& friends = Progress::settings().AllFriendsinFB;
    friends.assign(2, FB_Score{});
    friends[0].UserId = "7";
    friends[1].UserId = "9";
    friends[0].loadImage = true;
    friends[0].imageLarge = picture(64, 64);
    int built = 0;
    Atlas& atlas = Atlas::instance();
    atlas.loadAtlass = [&] { ++built; };
    engine.frame();
    engine.frame();
    EXPECT_EQ(built, 0);  // the second friend's picture is still on its way
    friends[1].loadImage = true;
    friends[1].imageLarge = picture(32, 48);
    engine.frame();
    engine.frame();
    // Two frames have run since the last picture arrived, so a count of 1 also shows that the
    // second frame did not build again.
    EXPECT_EQ(built, 1);
    ASSERT_EQ(atlas.atlasesSquare.size(), 1u);
    ASSERT_EQ(atlas.atlasesSquare[0].uvRects.size(), 2u);
    EXPECT_EQ(atlas.atlasesSquare[0].uvRects[1].name, "9");
    // The 32 by 48 picture goes into the circle atlas 32 wide.
    EXPECT_EQ(atlas.atlasesCircle[0].uvRects[1].width, 32);
}

}  // namespace
}  // namespace game::testing
