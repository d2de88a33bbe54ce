// The tutorial's lesson markers: a lesson all but stops the game and shows its control on the
// HUD until the HUD's press gives the speed back, and the car's parts coming in one after another
// give it once.
#include "objects/markers/marker_time.h"
#include "core/game/game.h"
#include "menus/tutorial/tutorial_race_zbx2.h"
#include "objects/objects_fixture.h"
#include "platform/anim/animation.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_control_messenger.h"

using namespace game;
using namespace game::testing;

namespace {

struct Lessons : ObjectsTest {
    tutorialRaceZbx2* hints = nullptr;
    UIControlMessenger* controls = nullptr;
    Car2DController* car = nullptr;

    Lessons() {
        car = &raceCar();
        zx::Object& hud = scene().create("HUD");
        auto& gui = hud.add<GuiContainer>();
        controls = &hud.add<UIControlMessenger>();
        controls->InitControlls(
            {}, [] {}, {}, [] {}, {}, [] {}, {});
        hints = &hud.addChild("Tutorial").add<tutorialRaceZbx2>();
        gui.GUItutorial = zx::Ref<tutorialRaceZbx2>(hints);
        logic.gui = zx::Ref<GuiContainer>(&gui);
        // The covers, the rings and the turbo hint all start hidden, so finding one active in a
        // test means that a marker has shown it.
        for (auto* cover : {&hints->turbo, &hints->bomb, &hints->left, &hints->right}) {
            *cover = zx::Ref<zx::Object>(&hints->object().addChild("Cover"));
            (*cover)->setActive(false);
        }
        hints->CirclTurbo = ring("RingTurbo");
        zx::Object& holder = hints->object().addChild("TurboHint");
        hints->animTurbo = zx::Ref<zx::Animation>(&holder.addChild("Hands").add<zx::Animation>());
        holder.setActive(false);
        Game::OnStateChange(Game::gameState::Tutorial);
    }
    zx::Ref<zx::Animation> ring(const char* name) {
        zx::Object& o = hints->object().addChild(name);
        // Switched off before the animation is added, so the pulse cannot start until a lesson
        // shows the ring.
        o.setActive(false);
        auto& pulse = o.add<zx::Animation>();
        pulse.clip = "tutorial_ring_pulse";
        pulse.clips = {pulse.clip};
        return zx::Ref<zx::Animation>(&pulse);
    }
    markerTime& marker(const char* name) {
        // The object gets its name before the component is added, because the name in parentheses
        // decides which lesson the marker gives.
        zx::Object& o = scene().create(name);
        auto& m = o.add<markerTime>();
        m.pref = zx::Ref<zx::Object>(&o.addChild("Sign"));
        return m;
    }
    float timeScale() { return engine.time().timeScale(); }
};

}  // namespace

TEST(LessonNames, TheMarkersNameGivesItsLesson) {
    struct Case {
        const char* name;
        // The name is matched with its case, so (Turbo) gives no lesson. The tilt lesson is the
        // one spelled (flip), and a name without parentheses gives None.
        markerTime::Lesson lesson;
    } cases[] = {{"markerTimeScale0(turbo)", markerTime::Lesson::Turbo},
                 {"markerTimeScale0(bomb)", markerTime::Lesson::Bomb},
                 {"markerTimeScale0(flip)", markerTime::Lesson::Tilt},
                 {"markerTimeScale0", markerTime::Lesson::None},
                 {"markerTimeScale0(Turbo)", markerTime::Lesson::None}};
    for (const Case& c : cases) EXPECT_EQ(markerTime::lessonOf(c.name), c.lesson) << c.name;
}

TEST_F(Lessons, ALessonStopsTheGameUntilTheHudPressesItsControlAndIsGivenOnce) {
    markerTime& m = marker("markerTimeScale0(turbo)");
    m.onTriggerEnter(touchBy(car->object()));
    // The speed drops inside the callback, before any frame has run. The checks on the covers and
    // hints below also read what the callback did directly.
    EXPECT_FLOAT_EQ(timeScale(), markerTime::frozenTimeScale) << "crawls, does not stop";
    EXPECT_TRUE(hints->turbo->activeSelf());
    EXPECT_TRUE(hints->bomb->activeSelf());
    EXPECT_TRUE(hints->CirclTurbo->object().activeSelf());
    EXPECT_TRUE(hints->animTurbo->object().parent()->activeSelf());
    EXPECT_FALSE(Progress::shop().forTutorialTurbo);

    // The wait before uncovering cannot be counted in slowed game time: at the frozen scale such a
    // timer would hardly have moved after 1.1 s.
    run(1.1);
    EXPECT_FALSE(hints->turbo->activeSelf()) << "the lesson's own control uncovered after 1 s";
    // Only the taught control is freed, so the player cannot leave the lesson by pressing another.
    // The remaining cover goes after the press.
    EXPECT_TRUE(hints->bomb->activeSelf());
    EXPECT_TRUE(m.pref->activeSelf());

    // The speed returns at once with the press, while the covers, the ring, the hint and the sign
    // are given 0.1 s to go.
    controls->PowerOn();
    EXPECT_FLOAT_EQ(timeScale(), 1);
    run(0.1);
    EXPECT_FALSE(hints->bomb->activeSelf());
    EXPECT_FALSE(hints->CirclTurbo->object().activeSelf());
    EXPECT_FALSE(hints->animTurbo->object().parent()->activeSelf());
    EXPECT_FALSE(m.pref->activeSelf());

    m.onTriggerEnter(touchBy(car->object()));
    EXPECT_FLOAT_EQ(timeScale(), 1) << "a wheel coming in after the press stops nothing";
}

TEST_F(Lessons, AMarkerWithoutALessonStopsTheGameWithNoHints) {
    markerTime& m = marker("markerTimeScale0");
    zx::Object& prop = scene().create("prop");
    m.onTriggerEnter(touchBy(prop));
    EXPECT_FLOAT_EQ(timeScale(), 1) << "only the player's car";
    m.onTriggerEnter(touchBy(car->object()));
    // A marker with no lesson still slows the game. The name decides just which hints appear, not
    // whether time is held.
    EXPECT_FLOAT_EQ(timeScale(), markerTime::frozenTimeScale);
    EXPECT_FALSE(hints->turbo->activeSelf());
}
