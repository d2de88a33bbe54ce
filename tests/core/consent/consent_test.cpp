// The consent window shown again over another screen: the first scene's own background and age
// list stay hidden, an answer is stored without moving on, and a second answer keeps the window.
#include "../core_fixture.h"
#include "core/consent/gdpr_controller.h"
#include "core/save/progress.h"
#include "platform/storage/resources.h"

using namespace game;
using namespace game::testing;

namespace {

// Starts each test as a player who has already answered: age 30 and consent given, stored as the
// text "1". A changed value afterwards comes from the test's own steps.
struct ConsentAgain : CoreTest {
    ConsentAgain() {
        engine.system<zx::Resources>();
        Progress::settings().showAge = true;
        Progress::settings().yourAge = 30;
        Progress::settings().GDPRads = "1";
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    zx::Object* find(const char* path) { return engine.scenes().find(path, true); }
};

}  // namespace

TEST_F(ConsentAgain, OverAnotherScreenOnlyTheWindowShowsAndAnswersStayThere) {
    // Additive loading keeps Empty as the active scene, and that is how the window comes up over
    // another screen.
    engine.scenes().load("PreSplash", zx::LoadMode::Additive);
    frames(3);
    ASSERT_TRUE(engine.scenes().isLoaded("PreSplash"));
    EXPECT_EQ(engine.scenes().active()->name(), "Empty");
    EXPECT_FALSE(find("Backdrop")->activeSelf());
    EXPECT_FALSE(find("AgeRoot/Age")->activeSelf());
    EXPECT_TRUE(find("Consent/Dialog")->activeSelf());
    EXPECT_EQ(Progress::settings().GDPRads, "1") << "an earlier answer stands until a new one";

    GDPR_Controller* consent = find("Consent")->get<GDPR_Controller>();
    consent->NoGDPR();
    frames(2);
    EXPECT_EQ(Progress::settings().GDPRads, "0");
    EXPECT_TRUE(Progress::settings().showGDPRads);
    EXPECT_FALSE(engine.scenes().isLoaded("Splash"));
    EXPECT_FALSE(find("Consent/Dialog")->activeSelf());

    consent->ShowWindow();
    consent->YesGDPR();
    EXPECT_EQ(Progress::settings().GDPRads, "1");
    EXPECT_TRUE(consent->cahs) << "the second answer keeps the window for showing again";
    consent->ShowWindow();
    EXPECT_TRUE(find("Consent/Dialog")->activeSelf());
}

TEST_F(ConsentAgain, TermsPanelWaitsForTheTutorialAndGoesForGoodOnceDismissed) {
    const auto open = [this] {
        zx::Object& root = engine.scenes().active()->create("Menu");
        // The root is inactive while the component is added and Go is set, so the panel is in
        // place before activation lets the component decide whether to show it.
        root.setActive(false);
        zx::Object& panel = root.addChild("Terms");
        GDPR& terms = root.add<GDPR>();
        terms.Go = zx::Ref<zx::Object>(&panel);
        root.setActive(true);
        return &terms;
    };
    Progress::shop().tutorial = true;
    // Being held back by the tutorial does not count as a dismissal: the next menu, opened with
    // the tutorial off, shows the panel.
    EXPECT_FALSE(open()->Go->activeSelf());

    Progress::shop().tutorial = false;
    GDPR* terms = open();
    EXPECT_TRUE(terms->Go->activeSelf());
    terms->Clic();
    EXPECT_FALSE(terms->Go->activeSelf());
    // open() builds a fresh menu and component each time, so a hidden panel here shows that the
    // dismissal is remembered outside the dismissed component.
    EXPECT_FALSE(open()->Go->activeSelf());
}
