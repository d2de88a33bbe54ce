// The race HUD as its scene builds it: drive buttons by finger and key, the car's availability
// reports, booster slots, ticket slots and the box flight, the red button, the progress bar, the
// bonus timer and the popup words.
#include "../race_ui_fixture.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/hud/gui_container.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/hud_pools.h"
#include "race/hud/ui_boost_timer.h"
#include "race/hud/ui_button_control.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"

#include <cmath>
#include <string>
#include <vector>

using namespace game;
using namespace game::testing;
using Type = UIButtonControl::Type;

namespace {

// Loads the HUD scene for each test and works it from both sides: as the player, by touches and
// keys, and as the race, by calls to its components. Results are read from the scene's objects by
// path, from the components' fields and from a log of the actions that ran. The pointers are
// looked up in SetUp() and belong to the scene. Button tests that look at the log call
// bindControls() first, as nothing is written to it otherwise.
struct Hud : RaceUiTest {
    void SetUp() override {
        open("HUD");
        gui = &get<GuiContainer>("HUD");
        controls = &get<UIControlMessenger>("HUD");
        info = &get<UICarInfoFields>("HUD/CarInfo");
    }
    /// Binds the controls as the race controller does, writing down what runs.
    void bindControls() {
        // Makes one action per name, each appending that name to the log, so a test can compare
        // both which actions ran and in what order.
        auto note = [this](const char* what) { return [this, what] { log.push_back(what); }; };
        // The parameters go by position: left, right, stop, turbo, turbo stop, fire, pause.
        controls->InitControlls(note("left"), note("right"), note("stop"), note("turbo"),
                                note("turboStop"), note("fire"), note("pause"));
    }
    GuiContainer* gui = nullptr;
    UIControlMessenger* controls = nullptr;
    UICarInfoFields* info = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Hud, DriveButtonsRunTheirActionsByFingerAndByKey) {
    bindControls();
    zx::Object& turbo = at("HUD/RightBar/Turbo");
    // Held down without a lift, so that the pressed look and the missing stop can be seen before
    // the release.
    press(turbo);
    EXPECT_EQ(log, Log{"turbo"});
    EXPECT_FLOAT_EQ(at("HUD/RightBar/Turbo/Icon").localScale().x, 0.9f) << "the icon squashes";
    lift(turbo);
    EXPECT_EQ(log, (Log{"turbo", "turboStop"}));

    log.clear();
    // Each key goes down and up again. Left and right share one stop, which gives left, stop,
    // right, stop; fire has no release action, and turbo has its own.
    for (const char* k : {"Left", "D", "Space", "W"}) key(k);
    EXPECT_EQ(log, (Log{"left", "stop", "right", "stop", "fire", "turbo", "turboStop"}));

    log.clear();
    tap(at("HUD/Pause"));
    EXPECT_EQ(log, Log{"pause"});
}

TEST_F(Hud, ControlsAreBoundOnceAndHiddenButtonsLetGo) {
    bindControls();
    // A second binding with empty actions must be ignored; if it replaced the first, the log below
    // would stay empty.
    controls->InitControlls({}, {}, {}, {}, {}, {}, {});
    // Uses the input directly because key() would also let go, and the button has to be held when
    // the controls are hidden.
    input->keyDown("Up");
    frames(1);
    // Hiding a held button has to run its stop action, or the turbo would go on with no button
    // left to release.
    controls->Hide(false);
    EXPECT_EQ(log, (Log{"turbo", "turboStop"})) << "the first actions stay; hiding releases";
    EXPECT_FALSE(at("HUD/Pause").activeSelf());
    // The key comes up while the controls are hidden, so no press is left over when they are shown
    // again.
    input->keyUp("Up");
    controls->Show(false);
    frames(1);
    EXPECT_TRUE(at("HUD/RightBar/Turbo").activeInHierarchy());
}

TEST_F(Hud, TurboReportsWhileHeldWaitForTheRelease) {
    bindControls();
    UIButtonControl& turbo = get<UIButtonControl>("HUD/RightBar/Turbo");
    input->keyDown("Up");
    frames(1);
    // While the button is held the player's finger wins: the type stays Pressed in spite of the
    // report.
    controls->SetTurboButtonState(false);
    EXPECT_EQ(turbo.type, Type::Pressed) << "a held turbo ignores the car's report";
    input->keyUp("Up");
    frames(1);
    // The same report, repeated after the release, now takes effect and shows the Off picture.
    controls->SetTurboButtonState(false);
    EXPECT_EQ(turbo.type, Type::Disabled);
    EXPECT_TRUE(at("HUD/RightBar/Turbo/Off").activeSelf());
    // Drops the turbo and turboStop entries of the key press above, so the next check sees what
    // enabling alone adds.
    log.clear();
    controls->SetTurboButtonState(true);
    EXPECT_EQ(turbo.type, Type::Normal);
    EXPECT_EQ(log, Log{"turboStop"}) << "enabling the button stops the turbo";
}

TEST_F(Hud, BombDisabledWhileHeldTurnsDisabledAtTheReleaseWithoutItsStop) {
    UIButtonControl& bomb = get<UIButtonControl>("HUD/RightBar/Bomb");
    int offs = 0;
    // Counts the bomb's release action directly on the button; the controls are not bound in this
    // test.
    bomb.off = [&] { ++offs; };
    zx::Object& o = at("HUD/RightBar/Bomb");
    press(o);
    controls->SetBombButtonState(false);
    EXPECT_EQ(bomb.type, Type::Pressed);
    // Unlike the turbo, the bomb remembers a report that comes during a press and carries it out
    // at the lift.
    EXPECT_TRUE(bomb.isLateDisable);
    lift(o);
    EXPECT_EQ(bomb.type, Type::Disabled);
    // The late disabling takes the place of the release action, which therefore never runs for
    // this press.
    EXPECT_EQ(offs, 0);
    press(o);
    EXPECT_EQ(bomb.type, Type::Disabled) << "a disabled button takes no press";
}

TEST_F(Hud, ATiltInTheTutorialWakesTheStoppedRace) {
    bindControls();
    Game::OnStateChange(Game::gameState::Tutorial);
    // The tutorial's pause is a time scale of 0. Input still has to work then, since the key press
    // is what ends it.
    engine.time().setTimeScale(0.0f);
    Progress::shop().forTutorialTurbo = false;
    key("Up");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(Progress::shop().forTutorialTurbo);
    Game::OnStateChange(Game::gameState::Race);
    // In the Race state the same kind of press must leave the tutorial flags alone.
    Progress::shop().forTutorialRace = false;
    key("Left");
    EXPECT_FALSE(Progress::shop().forTutorialRace) << "outside the tutorial only the action runs";
}

TEST_F(Hud, BoosterSlotsFollowTheChosenBoosters) {
    // The first two fields are the input, the rest the expected state: which slots are on, and
    // whether the hamster's icon is on in Slot0.
    struct Case {
        bool bomb, hamster;
        bool slot0, slot1, hamsterIn0;
    };
    const zx::Object& slot0 = at("HUD/CarInfo/Boosters/Slot0");
    const zx::Object& slot1 = at("HUD/CarInfo/Boosters/Slot1");
    // The order of the rows matters. A single booster takes Slot0; with both, the hamster takes
    // Slot0 and the bomb Slot1. The last row turns both slots off but still expects the hamster
    // icon that the row before it left on.
    for (const Case c :
         {Case{true, false, true, false, false}, Case{false, true, true, false, true},
          Case{true, true, true, true, true}, Case{false, false, false, false, true}}) {
        gui->SetBoosters(c.bomb, c.hamster);
        EXPECT_EQ(slot0.activeSelf(), c.slot0) << c.bomb << c.hamster;
        EXPECT_EQ(slot1.activeSelf(), c.slot1) << c.bomb << c.hamster;
        EXPECT_EQ(at("HUD/CarInfo/Boosters/Slot0/Hamster").activeSelf(), c.hamsterIn0)
            << "with neither booster the icons keep their state";
        if (c.slot1) {
            EXPECT_TRUE(at("HUD/CarInfo/Boosters/Slot1/Bomb").activeSelf());
        }
    }
}

TEST_F(Hud, TicketsFillTheSlotsInOrderAndAFourthHasNoSlotAndNoFlight) {
    // Clears the sockets first, so the test does not depend on what the scene shows at the start.
    info->CheckTickets(0);
    // Gives the three sockets as a string, left to right: 110 means that the first two hold a
    // ticket.
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s +=
                at("HUD/CarInfo/Rubies/Tickets/Socket" + std::to_string(i) + "/Ticket").activeSelf()
                    ? '1'
                    : '0';
        return s;
    };
    EXPECT_EQ(shown(), "000");
    int landed = 0;
    // All four flights are asked for at once. The index is captured by value because the callback
    // runs after the loop has moved on.
    for (int i = 0; i < 4; ++i)
        gui->SetBox({640, 360}, i, [&, i] {
            ++landed;
            info->AddTicket(HudBox::BoxType::Silver, i);
        });
    runUntil([&] { return landed >= 3; });
    // Goes on for two more seconds' worth of frames at 60 a second, so a fourth landing would have
    // time to show.
    frames(120);
    EXPECT_EQ(landed, 3) << "the fourth ticket flies nowhere";
    EXPECT_EQ(shown(), "111");
    EXPECT_TRUE(at("HUD/CarInfo/Rubies/Tickets/Socket2/Ticket/Silver").activeSelf());
    EXPECT_FALSE(at("HUD/CarInfo/Rubies/Tickets/Socket2/Ticket/Gold").activeSelf());
    // Index 3 is past the last socket and must be ignored, also when the ticket is added without a
    // flight.
    info->AddTicket(HudBox::BoxType::Silver, 3);
    EXPECT_EQ(shown(), "111");
    // Sets the row to a total rather than adding to it, so it can take tickets away: 111 becomes
    // 110.
    info->CheckTickets(2);
    EXPECT_EQ(shown(), "110");
}

TEST_F(Hud, ABoxFliesAlongABowToItsSlotAfterItsClips) {
    zx::Object& box = at("HUD/Boxes/Box");
    const zx::Vec2 slot =
        at("HUD/CarInfo/Rubies/Tickets/Socket0").get<zx::RectTransform>()->canvasPosition();
    bool landed = false;
    float highest = -1e9f;
    // Start and end share one height, so any rise above slot.y comes from the bow.
    const zx::Vec2 from{1200, slot.y};  // straight to the left: the bow goes up
    gui->SetBox(from, 0, [&] { landed = true; });
    // Samples the height in each frame until landing; runUntil() returns the time that took.
    const double took = runUntil([&] {
        if (box.activeInHierarchy())
            highest = std::max(highest, box.get<zx::RectTransform>()->canvasPosition().y);
        return landed;
    });
    // The box plays two clips, 0.35 s and 0.2 s, before it sets off, so landing is due 0.55 s plus
    // boxFlyTime after the call.
    const double clips = 0.35 + 0.2;
    EXPECT_NEAR(took, clips + gui->boxFlyTime, 0.1);
    EXPECT_GT(highest, slot.y + gui->boxFlyOffset * 0.4f);
    EXPECT_FALSE(box.activeSelf());

    GuiContainer::BezierQuad path;
    // A quadratic curve weighs its points 1/4, 1/2, 1/4 at the middle: x = 0 + 2.5 + 2.5 = 5 and y
    // = 0 + 5 + 0 = 5. With level ends it thus rises to half its control point's height.
    path.Init({0, 0}, {5, 10}, {10, 0});
    EXPECT_EQ(path.Eval(0.5f), zx::Vec2(5, 5));
    EXPECT_EQ(path.Eval(1.0f), zx::Vec2(10, 0));
}

TEST_F(Hud, TheRedButtonRunsItsCallbackOnceWhenPushed) {
    int pushes = 0;
    gui->MakeRedButton([&] { ++pushes; });
    // The button has time to come in, and showing it must not run the callback.
    frames(60);
    EXPECT_TRUE(at("HUD/RedButton").activeSelf());
    EXPECT_EQ(pushes, 0);
    // Two key presses and a tap follow each other; the first push uses up the callback and the
    // others do nothing.
    key("Return");
    key("Return");
    tap(at("HUD/RedButton/Push"));
    EXPECT_EQ(pushes, 1);
    frames(90);
    EXPECT_FALSE(at("HUD/RedButton").activeSelf());
    EXPECT_EQ(pushes, 1);
}

TEST_F(Hud, ProgressBarPlacesThePlayerAndFollowsEnemiesUntilTheyGo) {
    UIPositionBar& bar = get<UIPositionBar>("HUD/PositionBar");
    zx::Object& car = engine.scenes().active()->create("Car");
    // A quarter of the way along a track from 0 to 1000, hence the 0.25 below.
    car.setPosition({250, 0});
    bar.SetProgressBar(car, 0, 1000);
    std::vector<zx::Object*> enemies;
    // Seven enemies stand at 0, 100 and so on up to 600, one more than there are thumbs, so the
    // last one has to wait.
    for (int i = 0; i < 7; ++i) {
        zx::Object& e = engine.scenes().active()->create("enemy" + std::to_string(i));
        e.setPosition({100.0f * float(i), 0});
        bar.InitAIs(&e);
        enemies.push_back(&e);
    }
    frames(1);
    const float w = bar.background->rectTransform().size().x;
    EXPECT_NEAR(bar.Thumb->anchoredPosition.x, w * 0.25f - bar.offsetX, 0.01f);
    // The fill follows the thumb's place, not the car's share of the track, so offsetX is part of
    // it too.
    EXPECT_NEAR(bar.progressSlider->fillAmount, bar.Thumb->anchoredPosition.x / w, 1e-4f);
    ASSERT_EQ(bar.thumbsList.size(), 6u) << "six thumbs in the scene";
    EXPECT_NEAR(bar.thumbsList[2]->anchoredPosition.x, w * 0.2f - bar.offsetX, 0.01f);

    // Switching an enemy off takes it out of the list, which drops from seven to six. The enemy at
    // 200 moves from thumb 2 to thumb 1, and the one that waited gets the last thumb.
    enemies[1]->setActive(false);
    frames(1);
    EXPECT_EQ(bar.aiList.size(), 6u);
    EXPECT_NEAR(bar.thumbsList[1]->anchoredPosition.x, w * 0.2f - bar.offsetX, 0.01f)
        << "the next enemy moves down a thumb";
    EXPECT_TRUE(bar.thumbsList[5]->object().activeSelf()) << "the seventh enemy gets a thumb";

    // Before the start the share is negative (-50 / 1000); the check accepts an empty fill as well
    // as one below zero.
    car.setPosition({-50, 0});
    frames(1);
    EXPECT_LE(bar.progressSlider->fillAmount, 0.0f) << "behind the start the bar is empty";
}

TEST_F(Hud, BonusTimerRunsItsTwoFillsOverTheBonusTime) {
    UIBoostTimer& timer = get<UIBoostTimer>("HUD/BoostTimer");
    timer.StartTimer(8.0f, "Meteors");
    zx::Image& up = get<zx::Image>("HUD/BoostTimer/Meteors/Up");
    zx::Image& down = get<zx::Image>("HUD/BoostTimer/Meteors/Down");
    EXPECT_TRUE(at("HUD/BoostTimer/Meteors").activeSelf());
    // Half of the 8 seconds, where both fills should stand at one half.
    engine.run(4.0);
    EXPECT_NEAR(up.fillAmount, 0.5f, 0.02f);
    EXPECT_NEAR(down.fillAmount, 0.5f, 0.02f);
    timer.Stop();
    frames(2);
    EXPECT_FALSE(at("HUD/BoostTimer/Meteors").activeSelf());

    timer.StartTimer(2.0f, "Rainbow");
    EXPECT_TRUE(at("HUD/BoostTimer/Cloud").activeSelf()) << "an unknown name takes the first";

    // A bonus that follows straight on takes the timer over for the whole of its own time.
    timer.StartTimer(4.0f, "Frozen");
    // Starting another bonus hides the running one at once, without a Stop() between them.
    EXPECT_FALSE(at("HUD/BoostTimer/Cloud").activeSelf());
    // Restarts the timer 0.1 s before its end. If the first run still counted, it would switch the
    // picture off during the next 2 seconds; instead the new run stands at 2 of 4 seconds, a fill
    // of one half.
    engine.run(3.9);
    timer.StartTimer(4.0f, "Frozen");
    engine.run(2.0);
    EXPECT_TRUE(at("HUD/BoostTimer/Frozen").activeSelf());
    EXPECT_NEAR(get<zx::Image>("HUD/BoostTimer/Frozen/Up").fillAmount, 0.5f, 0.03f);
}

TEST_F(Hud, GaugesCountersAndPopupWords) {
    info->ChangeHealthBar(0.4f);
    EXPECT_FLOAT_EQ(get<zx::Image>("HUD/CarInfo/Health/Bar/Front").fillAmount, 0.4f);
    // The front bar shows its share by fill and the pulse behind it by scale, so both have to
    // follow the same value.
    EXPECT_FLOAT_EQ(at("HUD/CarInfo/Health/Bar/Pulse").localScale().x, 0.4f);
    info->ChangeRocketCount(3.0f);
    EXPECT_EQ(get<zx::Text>("HUD/RightBar/Bomb/Count/Count").text, "3");
    info->SetBombIcon(2);
    EXPECT_TRUE(at("HUD/RightBar/Bomb/Kinds/Kind2").activeSelf());
    EXPECT_FALSE(at("HUD/RightBar/Bomb/Kinds/Kind0").activeSelf());
    // A kind with no icon switches off the one that was showing instead of leaving the old bomb in
    // view.
    info->SetBombIcon(9);
    EXPECT_FALSE(at("HUD/RightBar/Bomb/Kinds/Kind2").activeSelf());
    info->SetRubins(48);
    EXPECT_EQ(get<zx::Text>("HUD/CarInfo/Rubies/Amount/Count").text, "48");
    info->ChangeEatBar(0.3f);
    EXPECT_TRUE(at("HUD/CarInfo/Eat").activeSelf());

    GUIInterfaceMessage& words = get<GUIInterfaceMessage>("HUD/Message");
    words.AnimateWithText(GUIInterfaceMessage::Words::awesome);
    // Two moments of one animation: at 0.5 s the word stands at full size, and at 2 s it has
    // shrunk to nothing.
    engine.run(0.5);
    EXPECT_EQ(words.label->text, "AWESOME!");
    EXPECT_NEAR(at("HUD/Message").localScale().x, 1.0f, 0.05f);
    engine.run(1.5);
    EXPECT_NEAR(at("HUD/Message").localScale().x, 0.0f, 0.05f) << "the word goes again";
    // While Block is set a new word is dropped, so the label keeps the old text.
    words.Block = true;
    words.AnimateWithText("YOU ROCK!");
    EXPECT_EQ(words.label->text, "AWESOME!");
}

}  // namespace

namespace {

TEST_F(Hud, PoolsHandOutFreeLabelsAndThumbs) {
    LabelPool::Init(2);
    LabelPool::LabelObject* a = LabelPool::GetLabelObject();
    ASSERT_TRUE(a && a->label && a->animation);
    // The pool tells free from taken by the active flag, so a caller has to switch a label on or
    // the next request may get the same one.
    a->transform->setActive(true);
    LabelPool::GetLabelObject()->transform->setActive(true);
    // Both labels are taken, so the third request gets the first one back, though it is still in
    // use.
    EXPECT_EQ(LabelPool::GetLabelObject(), &LabelPool::instance().labelList.front())
        << "with none free the first is reused";

    ThumbsPool::Init(1);
    ThumbsPool::ThumbObject* t = ThumbsPool::GetThumbObject();
    ASSERT_TRUE(t && t->sprite && t->Rtransform);
    t->transform->setActive(true);
    // A used-up thumb pool returns null where the label pool reuses an entry, so callers have to
    // check the result.
    EXPECT_EQ(ThumbsPool::GetThumbObject(), nullptr);
}

}  // namespace
