// The follow-us window and the login gift: each page pays once, the opener stands by the pages'
// settings and visits, and the gift is given once and only to a logged-in player.
#include "platform/storage/service_settings.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/text.h"
#include "rewards/social/subscribe_controller.h"
#include "rewards_fixture.h"

#include <fstream>

namespace game::testing {
namespace {

// The fixture supplies settings and the window separately, because the opener's state depends on
// which page addresses exist when the window comes up. Both tests that use them call pages() first
// and open() second.
struct SocialTest : RewardsTest {
    void pages(const std::string& youtube) {
        // The address is written in quotes, so an empty argument gives a setting that is present
        // but empty, not a broken file.
        std::ofstream(folder.path() / "services.yaml")
            << "pages:\n  youtube: \"" << youtube << "\"\n";
        auto s = std::make_unique<zx::ServiceSettings>();
        s->load(folder.path());
        engine.addSystem(std::move(s));
    }
    SubscribeController& open() {
        openAdditive("Subscribe");
        return *engine.scenes().find("SubscribeRoot", true)->get<SubscribeController>();
    }
    // Switching the object off and on enables the controller a second time, as reopening the
    // screen would.
    void reenable(SubscribeController& w) {
        w.object().setActive(false);
        w.object().setActive(true);
    }
    zx::test::TempFolder folder;
};

TEST_F(SocialTest, EachPagePaysOnceAndTheOpenerGoesAfterTheLastVisit) {
    pages("https://video.example/studio");
    SubscribeController& w = open();
    EXPECT_TRUE(w._btnShowGO->activeSelf());
    // Starting from zero lets the balance be read as the sum of the payments: 150 after one page,
    // 3 * 150 = 450 after all three.
    Progress::shop().currency = 0;
    w._btnShow->click();
    frames(2);
    w._btnYouTube->click();
    w._btnYouTube->click();
    EXPECT_EQ(Progress::shop().currency, 150) << "a second visit pays nothing";
    run(2);
    EXPECT_TRUE(w._checkYouTube->activeSelf());
    w._btnFaceBook->click();
    EXPECT_TRUE(w._btnShowGO->activeSelf()) << "two of three visited";
    w._btnInstagram->click();
    EXPECT_EQ(Progress::shop().currency, 450);
    // The opener is checked only after closing and a second of frames, then once more after a new
    // enabling.
    w._btnClose->click();
    run(1);
    EXPECT_FALSE(w._btnShowGO->activeSelf());
    reenable(w);
    EXPECT_FALSE(w._btnShowGO->activeSelf());
    EXPECT_EQ(w._btnYouTube->clicked.count(), 1) << "a second enabling binds once";
}

TEST_F(SocialTest, TheOpenerNeedsAPageSetting) {
    pages("");
    SubscribeController& w = open();
    EXPECT_FALSE(w._btnShowGO->activeSelf());
}

TEST_F(SocialTest, TheLoginGiftNeedsALoggedInPlayer) {
    // Zero currency makes even the smallest payment visible.
    Progress::shop().currency = 0;
    FBBonusPanel::BoxReward();
    EXPECT_EQ(Progress::shop().currency, 0) << "social login never succeeds in this build";
    EXPECT_FALSE(Progress::shop().isBoxFBIsOpen);
}

}  // namespace
}  // namespace game::testing
