// The garage carousel and backdrop: drags at the ends, flicks, slow releases, the events of a
// glide, the lock after it, and the backdrop's slides.
#include "lab_fixture.h"

#include <cmath>

using namespace game;
using namespace game::testing;

namespace {

// Drives a scroller over a five-page strip built in code, by calling its drag and release methods
// directly instead of sending touches. Page i stands in front when the strip's x is -500 * i, so
// positions can be checked as plain numbers. The scroller's begin and end events go into one list
// in the order raised; standOn empties that list after placing the strip, so a test compares what
// its own gesture raised. The last test needs no carousel and runs the backdrop on the bare core
// fixture.
struct Carousel : CoreTest {
    Carousel() {
        zx::Object& root = engine.scenes().active()->create("Carousel");
        root.add<zx::Canvas>();
        strip = &root.addChild("Strip");
        scroller = &root.addChild("Surface").add<ShopCarScroller>();
        scroller->canvasScaler = root.get<zx::Canvas>()->refAs<zx::Canvas>();
        scroller->rectToScroll = zx::Ref<zx::Object>(strip);
        for (int i = 0; i < 5; ++i) {
            zx::Object& page = strip->addChild("Page");
            page.setLocalPosition({500.0f * float(i), 0.0f});
            scroller->scrollPages.emplace_back(&page);
        }
        scroller->OnBeginScroll.add([this](int a, int b) { events.push_back({'b', a, b}); });
        scroller->OnEndScroll.add([this](int a, int b) { events.push_back({'e', a, b}); });
        engine.frame();
        engine.frame();
        // Written after the two frames, so this is the value that each test starts with:
        // DragBy(-10) then shifts the strip by 10 units.
        scroller->kAspectScreenCanvas = 1.0f;  // one strip unit a pixel
    }

    void run(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60.0); ++i) engine.frame();
    }
    /// Glides there and waits until drags are taken again.
    void settle() {
        // Waits for both flags, because drags stay refused for a while after the glide itself has
        // ended. The cap of 240 frames turns a glide that never ends into a failed check instead
        // of a hang.
        for (int i = 0; i < 240 && (scroller->isScrolling || !scroller->canMove); ++i)
            engine.frame();
    }
    void standOn(int page) {
        scroller->ForceScrollToPage(page);
        settle();
        // Drops the events of the placing glide, which would otherwise head the list that the test
        // compares.
        events.clear();
    }
    // No frame runs between the drag and the release, and dragSpeed is left as the drag made it;
    // the slow releases below set it to zero instead.
    void flick(float dx) {
        scroller->isDragging = true;
        scroller->DragBy(dx);
        scroller->isDragging = false;
        scroller->Release();
        settle();
    }

    struct Raised {
        char kind;
        int a, b;
        bool operator==(const Raised&) const = default;
    };
    zx::Object* strip = nullptr;
    ShopCarScroller* scroller = nullptr;
    std::vector<Raised> events;
};

}  // namespace

TEST_F(Carousel, TheEndsHoldTheStrip) {
    scroller->DragBy(80.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, 0.0f) << "page 0 never shows what lies before it";
    standOn(4);
    scroller->DragBy(-80.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, -2000.0f);
    scroller->DragBy(40.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, -1960.0f) << "towards the pages it moves freely";
}

TEST_F(Carousel, AFlickGlidesOnePageAndSaysSo) {
    standOn(2);
    flick(-60.0f);
    EXPECT_EQ(scroller->currentPage, 3);
    EXPECT_FLOAT_EQ(strip->localPosition().x, -1500.0f);
    EXPECT_EQ(events, (std::vector<Raised>{{'b', 2, 3}, {'e', 3, 0}}));

    events.clear();
    standOn(4);
    flick(-60.0f);
    EXPECT_EQ(scroller->currentPage, 4) << "nothing lies beyond the last page";
    EXPECT_TRUE(events.empty());
}

TEST_F(Carousel, ASlowReleaseGoesBackOrOnByHalfAPage) {
    standOn(1);
    // The strip goes from -500 to -530. With the speed at zero the distance alone decides, so it
    // returns to page 1, and a return raises no events.
    for (float dx : {-10.0f, -10.0f, -10.0f}) scroller->DragBy(dx);  // 30 pixels: below half a page
    scroller->dragSpeed = 0.0f;
    scroller->Release();
    settle();
    EXPECT_EQ(scroller->currentPage, 1);
    EXPECT_TRUE(events.empty());

    // Thirty steps of 10 take the strip from -500 to -800, past the halfway mark at -750.
    for (int i = 0; i < 30; ++i) scroller->DragBy(-10.0f);
    scroller->dragSpeed = 0.0f;
    scroller->Release();
    settle();
    EXPECT_EQ(scroller->currentPage, 2) << "pulled 300 units left, it goes on to the next page";
    EXPECT_EQ(events, (std::vector<Raised>{{'b', 1, 2}, {'e', 2, 0}}));
}

TEST_F(Carousel, AReleaseRightOnAnotherPageStillChangesThePageWithItsEvents) {
    standOn(1);
    // Fifty steps of 10 end exactly at page 2's place, so no way is left to glide. Both events
    // must therefore come from within Release, which is why no frame runs before the checks.
    for (int i = 0; i < 50; ++i) scroller->DragBy(-10.0f);
    ASSERT_FLOAT_EQ(strip->localPosition().x, -1000.0f);
    scroller->dragSpeed = 0.0f;
    scroller->Release();
    EXPECT_EQ(scroller->currentPage, 2);
    EXPECT_EQ(events, (std::vector<Raised>{{'b', 1, 2}, {'e', 2, 0}}));
}

TEST_F(Carousel, ForcingTheShownPageEndsAtOnceAndDragsWaitAfterAGlide) {
    bool arrived = false;
    scroller->ForceScrollToPage(0, [&arrived] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(scroller->canMove);

    scroller->ForceScrollToPage(3);
    settle();
    EXPECT_EQ(scroller->currentPage, 3);
    // The loop below stops on isScrolling alone; settle() would also wait out the lock that this
    // test is about.
    scroller->ForceScrollToPage(2);
    while (scroller->isScrolling) engine.frame();
    const float x = strip->localPosition().x;
    scroller->DragBy(-40.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, x) << "drags are refused just after a glide";
    run(0.55);
    scroller->DragBy(-40.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, x - 40.0f);
}

TEST_F(Carousel, OnlyPagesNextToTheTargetStayActive) {
    standOn(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scroller->scrollPages[size_t(i)]->activeSelf(), i >= 1 && i <= 3) << i;
}

TEST_F(Carousel, AnInertCarouselTakesNoDrag) {
    // One page leaves nothing to scroll to. The component is enabled first, so that finding it
    // disabled proves onStart did it.
    scroller->scrollPages.resize(1);
    scroller->setEnabled(true);
    scroller->onStart();
    EXPECT_FALSE(scroller->enabled());
    scroller->DragBy(-50.0f);
    EXPECT_FLOAT_EQ(strip->localPosition().x, 0.0f);
}

TEST_F(CoreTest, BackdropLayersSlideToTheirMarksAndANewSlideStartsWhereTheyStand) {
    zx::Object& root = engine.scenes().active()->create("Backdrop");
    auto& parallax = root.add<ShopParallax>();
    parallax.moveTime = 0.5f;
    zx::Object& layer = root.addChild("Layer");
    for (auto [list, x] : {std::pair{&parallax.plansLeft, -2.0f},
                           {&parallax.plansCenter, 0.0f},
                           {&parallax.plansRight, 2.0f}}) {
        zx::Object& mark = root.addChild("Mark");
        // The marks stand at y 5 and the layer at y 0, so a slide that also took over y would
        // show.
        mark.setPosition({x, 5.0f});
        list->emplace_back(&mark);
    }
    parallax.plans.emplace_back(&layer);

    parallax.Move(-1);
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_FLOAT_EQ(layer.position().x, -2.0f);
    EXPECT_FLOAT_EQ(layer.position().y, 0.0f) << "only x slides";

    parallax.Move(1);
    // Six frames are 0.1 s of a 0.5 s slide, which leaves the layer between the marks.
    for (int i = 0; i < 6; ++i) engine.frame();
    const float stopped = layer.position().x;
    EXPECT_GT(stopped, -2.0f);
    EXPECT_LT(stopped, 2.0f);
    parallax.Move(0);
    engine.frame();
    EXPECT_GT(layer.position().x, stopped);
    // At an even pace the old slide covers 4 units in 30 frames, about 0.13 a frame, and the new
    // one less than 0.07. A step under 0.1 thus tells them apart.
    EXPECT_LT(layer.position().x, stopped + 0.1f)
        << "the earlier, faster slide stopped; this one heads for the centre";
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_FLOAT_EQ(layer.position().x, 0.0f);
}
