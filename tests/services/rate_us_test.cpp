// The rate-us window: the answer of the request is kept, buttons are bound once, stars follow the
// finger, and links open only when they are web, store or mail addresses.
#include "core/save/progress.h"
#include "platform/device/url_opener.h"
#include "platform/input/input.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/rate_us_links.h"
#include "services/rating/rate_us_window.h"
#include "services/services_fixture.h"

#include <fstream>

namespace game::testing {
namespace {

// The fixture replaces the two ways out of the game, opening an address and reporting an event,
// with lambdas that append to opened and events, so a test can compare exactly what was sent. A
// test asks for the window through RateUsManager or RateUsWindow::Show, runs frames, then clicks
// buttons or sends pointer and key input and reads the window's own fields. The hooks and IsOpened
// are static and outlive a single test, so the constructor sets them before anything is shown.
struct RateUsTest : ServicesTest {
    RateUsTest() {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before load reads the folder below.
        std::ofstream(folder.path() / "services.yaml")
            << "pages:\n  store: \"https://play.example/details?id=com.quorvel.zorbix2\"\n"
               "  feedback: \"help@studio.example\"\n";
        auto s = std::make_unique<zx::ServiceSettings>();
        s->load(folder.path());
        engine.addSystem(std::move(s));
        engine.system<zx::Input>().setScreenSize(1280, 720);
        zx::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Flattens an event to name:key=value from its first parameter alone, so an event recorded
        // here needs at least one parameter, and that one must hold text.
        AnalyticsManager::setSink([this](const std::string& name, const zx::ValueMap& p) {
            events.push_back(name + ":" + p.front().first + "=" + *p.front().second.text());
        });
        RateUsWindow::IsOpened = false;
    }
    ~RateUsTest() override {
        // Both lambdas capture this, so they are taken out before opened and events are destroyed.
        zx::setUrlOpener({});
        AnalyticsManager::setSink({});
    }

    void frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    // Looks the window up again on each call, also after it was closed, which is how shown() can
    // report false for a hidden window.
    RateUsWindow& window() {
        zx::Object* root = engine.scenes().find(RateUsWindow::rootName, true);
        EXPECT_TRUE(root);
        return *root->get<RateUsWindow>();
    }
    bool shown() { return window()._root->activeInHierarchy(); }
    zx::Vec2 marker(const zx::Ref<zx::RectTransform>& m) {
        return engine.system<zx::UiSystem>().screenRect(m->object())->center();
    }
    /// A finger held on the star row at a share 0..1 of its width.
    void touchRow(float share) {
        // The share runs linearly from the left marker to the right one, so 0.7 lands inside the
        // row and 1.5 half a row beyond its right end. A frame runs between press and release so
        // that the window gets an update with the finger still down.
        RateUsWindow& w = window();
        const float left = marker(w.leftMarker).x, right = marker(w.rightMarker).x;
        const float y = (marker(w.topMarker).y + marker(w.bottomMarker).y) / 2;
        engine.system<zx::Input>().pointerDown(1, {left + (right - left) * share, y});
        frames(1);
        engine.system<zx::Input>().pointerUp(1, {left + (right - left) * share, y});
        frames(1);
    }
    int litStars() {
        int n = 0;
        for (auto& star : window().stars) n += star->isOn();
        return n;
    }

    zx::test::TempFolder folder;
    std::vector<std::string> opened, events;
};

TEST_F(RateUsTest, RatingKeepsTheAnswerOpensTheStoreAndIsNotAskedAgain) {
    RateUsManager::TryToRate(false);
    frames();
    RateUsWindow& w = window();
    ASSERT_TRUE(shown());
    EXPECT_FALSE(w._buttonRate->object().activeSelf());  // no rating before a star is touched
    // Exactly one listener on each button: with two, a single click would be handled twice.
    for (auto* b : {&w._buttonClose, &w._buttonRate, &w._buttonFeedback})
        EXPECT_EQ((*b)->clicked.count(), 1);

    // Five equal stars put 0.7 at 0.7 * 5 = 3.5, which is star index 3. countOfStars holds that
    // zero-based index, so stars 0 to 3 are lit and litStars() gives 4.
    touchRow(0.7f);
    EXPECT_TRUE(w._buttonRate->object().activeSelf());
    EXPECT_FALSE(w._objectButtonRateInactive->activeSelf());
    EXPECT_EQ(w.countOfStars, 3);
    EXPECT_EQ(litStars(), 4);

    w._buttonRate->click();
    // The saved answer has three values in these tests: 1 after rating, -1 after the close button
    // and 0 while there is no answer.
    EXPECT_EQ(Progress::settings().ratedGame, 1);
    EXPECT_FALSE(Progress::shop().needRateUs2);
    EXPECT_EQ(opened,
              std::vector<std::string>{"https://play.example/details?id=com.Quorvel.Zorbix2"});
    EXPECT_EQ(events, std::vector<std::string>{"rate:rate=3"});
    EXPECT_FALSE(RateUsWindow::IsOpened);
    EXPECT_FALSE(shown());
    // The window object survives closing, so w can still be read here. Its listeners are gone,
    // which is what lets the next request bind them again without doubling.
    EXPECT_EQ(w._buttonRate->clicked.count(), 0);

    RateUsManager::TryToRate(false);  // rated: not asked again
    frames();
    EXPECT_FALSE(shown());
    // Passing true brings the window up although the rated answer is already saved.
    RateUsManager::TryToRate(true);
    frames();
    EXPECT_TRUE(shown());
    EXPECT_EQ(w._buttonClose->clicked.count(), 1);  // bound once on the second request too
    // The four stars lit by the first rating must not carry over into the new request.
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(RateUsTest, CloseDeclinesAndTheBackKeyLeavesNoAnswer) {
    RateUsManager::TryToRate(false);
    frames();
    window()._buttonClose->click();
    EXPECT_EQ(Progress::settings().ratedGame, -1);
    EXPECT_FALSE(shown());

    // Puts both saved values back to the unanswered state, because the close above stored -1 and a
    // stored answer would affect the next request.
    Progress::settings().ratedGame = 0;
    Progress::shop().needRateUs2 = true;
    RateUsManager::TryToRate(false);
    frames();
    engine.system<zx::Input>().keyDown("Escape");
    frames(1);
    EXPECT_FALSE(shown());
    // The back key stores no answer but still clears needRateUs2, so the two values have to be
    // checked separately.
    EXPECT_EQ(Progress::settings().ratedGame, 0);
    EXPECT_FALSE(Progress::shop().needRateUs2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, StarsCountStrictlyInsideTheRow) {
    RateUsWindow::Show({}, {});
    frames();
    RateUsWindow& w = window();
    const zx::Vec2 left = marker(w.leftMarker), right = marker(w.rightMarker);
    const float y = (marker(w.topMarker).y + marker(w.bottomMarker).y) / 2;
    // The markers themselves do not belong to the row: a point exactly on the left or right marker
    // gives -1, while half a unit further in already gives the first star, 0, or the last, 4. The
    // top marker's height is excluded in the same way.
    EXPECT_EQ(w.starAt({left.x, y}), -1);
    EXPECT_EQ(w.starAt({left.x + 0.5f, y}), 0);
    EXPECT_EQ(w.starAt({right.x - 0.5f, y}), 4);
    EXPECT_EQ(w.starAt({right.x, y}), -1);
    EXPECT_EQ(w.starAt({left.x + 1, marker(w.topMarker).y}), -1);
    touchRow(1.5f);  // off the row: the rate button stays asleep
    EXPECT_FALSE(w._isRateActive);
}

TEST_F(RateUsTest, FeedbackMailCarriesTheDeviceAndEscapesEveryField) {
    RateUsWindow::Show({}, {});
    frames();
    window()._buttonFeedback->click();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& mail = opened[0];
    // The address stays as it is, while subject and body are percent-coded: a space becomes %20, a
    // slash %2F and a line break %0A.
    EXPECT_TRUE(
        mail.starts_with("mailto:help@studio.example?subject=Zorbix%202%2FSuggestion&body="
                         "Please%20Enter%20your%20message%20here%0A%0A"))
        << mail;
    EXPECT_NE(mail.find("Model%3A%20"), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    // A bare & would end the field and start another, and a bare + can be read as a space, so both
    // have to be coded.
    EXPECT_EQ(SendMail::MyEscapeURL("a+b &c"), "a%2Bb%20%26c");
}

// The scheme is compared without regard to case, as HTTP shows. An address without a scheme is
// refused, and so is one that starts well but contains a line break.
TEST(UrlOpener, OpensOnlyWebStoreAndMailAddresses) {
    for (const char* good :
         {"https://a.example/x", "HTTP://a.example", "market://details?id=x", "mailto:a@b.example"})
        EXPECT_TRUE(zx::openableUrl(good)) << good;
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x",
                            "a.example/x", "/usr/bin/xterm", "https://a.example/\nfile:x"})
        EXPECT_FALSE(zx::openableUrl(bad)) << bad;
}

}  // namespace
}  // namespace game::testing
