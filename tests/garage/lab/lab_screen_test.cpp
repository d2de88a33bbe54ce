// The garage screen: its arrival, the tabs and their panes, the carousel's hand-over of the
// current car, leaving it, and the first-visit hints.
#include "core/game/game.h"
#include "lab_fixture.h"
#include "platform/input/input.h"
#include "race/windows/result_shop_controller.h"

using namespace game;
using namespace game::testing;

namespace {

// Plays through visits to the garage screen: a test sets the saved progress, opens the garage,
// lets the first car arrive and then clicks buttons or scrolls. The constructor marks the
// first-visit hint as done, so that it does not open a tab by itself; the hint test turns it on
// again. Tabs act as toggles and drop clicks while the neighbour cars move, so the tests leave
// time between some clicks. Switching the root object off stands for leaving the garage.
struct Lab : LabTest {
    Lab() { Progress::shop().tutorialLab = false; }

    void tab(zx::Ref<zx::Button>& button) {
        button->click();
        run(0.5);
    }
};

}  // namespace

TEST_F(Lab, OpensOnTheCurrentCarWithItsSlotsLightAndState) {
    // The second car is owned and made current before lab(), because the garage opens on the saved
    // car.
    Progress::shop().carData.Cars.list[1].IsBought = true;
    Progress::shop().carData.setCurrentCar(Progress::shop().carData.Cars.list[1]);
    lab();
    arrive();
    EXPECT_EQ(Game::currentState(), Game::gameState::Shop);
    EXPECT_FALSE(engine.system<zx::Input>().multiTouchEnabled) << "one finger at a time";
    EXPECT_EQ(scroller->currentPage, 1);
    EXPECT_EQ(view->transporter(), view->transporters[1].get());
    EXPECT_TRUE(view->transporters[1]->lightColumn->activeSelf());
    // The scaling ends a hair short of its ends, with the glide.
    EXPECT_NEAR(view->transporters[1]->object().localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(view->transporters[0]->object().localScale().x, 0.75f, 0.01f);
    EXPECT_FALSE(view->teleportingFirstCar);
}

TEST_F(Lab, ScrollingMakesTheCarInFrontCurrentEvenWhenItIsNotOwned) {
    lab();
    arrive();
    // The third car is not owned, yet scrolling to it makes it current in the save. Its tabs then
    // lead to the buy panel.
    scroller->ForceScrollToPage(2);
    run(1.5);
    EXPECT_EQ(Progress::shop().carData.CurrentCarName, "Tank");
    EXPECT_FALSE(view->transporters[0]->lightColumn->activeSelf());
    EXPECT_TRUE(view->transporters[2]->lightColumn->activeSelf());

    tab(view->buttonUpgrades);
    EXPECT_TRUE(view->panelBuyCar->activeSelf()) << "a tab asks for the car to be bought first";
    EXPECT_FALSE(view->paneUpgrades->activeSelf());

    // Leaving has to undo two things: the current car goes back to an owned one, and the
    // multi-touch that the garage switched off comes on again.
    view->object().setActive(false);
    EXPECT_EQ(Progress::shop().carData.CurrentCarName, "Bettlee")
        << "leaving puts the last owned car back";
    EXPECT_TRUE(engine.system<zx::Input>().multiTouchEnabled);
}

TEST_F(Lab, TabsSwitchPanesAndMoveTheNeighboursOnce) {
    lab();
    arrive();
    scroller->ForceScrollToPage(0);
    // Measured in world space with the cars gathered, as the start for the distance they move
    // aside.
    const float neighbour = view->transporters[1]->object().position().x;
    tab(view->buttonUpgrades);
    EXPECT_TRUE(view->IsUpgradesActive);
    EXPECT_TRUE(view->paneUpgrades->activeSelf());
    EXPECT_TRUE(view->isRightPaneOpen);
    EXPECT_FALSE(view->carsGathered);
    // Lets the move end, so that aside is a resting place and the next tab takes its click.
    run(1.0);
    const float aside = view->transporters[1]->object().position().x;
    EXPECT_NEAR(aside - neighbour, view->MoveCarDistance, 0.2f);

    tab(view->buttonBombs);
    EXPECT_TRUE(view->IsBombsActive);
    EXPECT_FALSE(view->IsUpgradesActive);
    EXPECT_TRUE(view->paneBombs->activeSelf());
    EXPECT_FALSE(view->paneUpgrades->activeSelf());
    EXPECT_FLOAT_EQ(view->transporters[1]->object().position().x, aside)
        << "switching tabs leaves the cars aside";

    // This pane opens on the left and the two before on the right, so the right one has to close
    // as well.
    tab(view->buttonGadgets);
    EXPECT_TRUE(view->isLeftPaneOpen);
    EXPECT_FALSE(view->isRightPaneOpen);
    EXPECT_TRUE(view->paneGadgets->activeSelf());
    EXPECT_FALSE(view->paneBombs->activeSelf());

    // A second click on the open tab shuts it and brings the cars home: 500 * 1 - 750 = -250 for
    // the second platform.
    tab(view->buttonGadgets);
    run(1.0);
    EXPECT_FALSE(view->IsGadgetsActive);
    EXPECT_FALSE(view->paneGadgets->activeSelf());
    EXPECT_TRUE(view->carsGathered);
    EXPECT_FLOAT_EQ(view->transporters[1]->object().localPosition().x, -250.0f)
        << "the neighbour is back at its home place";
}

TEST_F(Lab, ASecondVisitBindsEachButtonOnce) {
    lab();
    arrive();
    // Off and on again runs the activation twice. With two handlers on the button, one click would
    // open the tab and shut it at once.
    view->object().setActive(false);
    view->object().setActive(true);
    run(0.2);
    tab(view->buttonUpgrades);
    EXPECT_TRUE(view->IsUpgradesActive) << "a doubled handler would have closed it again";
}

TEST_F(Lab, BackOverTheResultsWithoutThemGoesToTheMap) {
    lab();
    arrive();
    // The flag says the results are waiting underneath, but the scene holds none, so the way out
    // has to fall back to the map and clear the flag.
    LabView::FromGame = true;
    view->buttonBack->click();
    view->buttonBack->click();
    EXPECT_TRUE(model->isClosing) << "the second click is dropped";
    run(1.0);
    EXPECT_FALSE(LabView::FromGame);
    EXPECT_EQ(engine.scenes().active()->name(), "Levels");
}

TEST_F(Lab, BackOverTheResultsHandsBackToThem) {
    // Created under the name that the garage knows the results by, which is what sets this case
    // apart from the one before.
    zx::Object& results = engine.scenes().active()->create(ResultShopController::objectName);
    auto& controller = results.add<ResultShopController>();
    lab();
    arrive();
    // Gives the results the garage's root, the object that they switch off when control comes back
    // to them.
    controller.labRoot = zx::Ref<zx::Object>(&view->object());
    LabView::FromGame = true;
    tab(view->buttonGuns);
    run(1.0);  // while the neighbour cars move, the tabs take no clicks
    view->buttonBack->click();
    run(1.5);
    EXPECT_FALSE(view->object().activeSelf()) << "the results put the garage away";
    EXPECT_FALSE(view->paneGuns->activeSelf()) << "the open tab closed on the way out";
}

TEST_F(Lab, TheFirstVisitShowsTheUpgradesHintOnceAndATapClosesIt) {
    // Set before lab() and after the constructor has cleared it.
    Progress::shop().tutorialLab = true;
    lab();
    arrive();
    run(2.0);  // the hint waits a moment, then plays its clip
    // Both flags are already spent while the hint is still up, so it counts as shown even before
    // it is closed.
    EXPECT_FALSE(Progress::shop().tutorialLab);
    EXPECT_FALSE(Progress::shop().tutorialLabUpg);
    EXPECT_TRUE(view->IsUpgradesActive) << "the hint opens its tab itself";
    EXPECT_TRUE(tutorial->_upgradeOpen);
    EXPECT_TRUE(tutorial->btn->object().activeSelf());
    tutorial->btn->click();
    EXPECT_FALSE(tutorial->_upgradeOpen);
    EXPECT_FALSE(tutorial->upgrade->object().activeSelf());

    tab(view->buttonUpgrades);  // closes the tab
    // Opening the tab by hand is the real trial: the flag is spent, so no hint may come up.
    tab(view->buttonUpgrades);
    EXPECT_FALSE(tutorial->_upgradeOpen) << "a hint shown once stays away";

    // The tab's opening moved the neighbours, and a click during that move would be dropped. The
    // bombs hint has a flag of its own, so it still comes.
    run(1.0);
    tab(view->buttonBombs);
    run(2.0);
    EXPECT_TRUE(tutorial->_bombsOpen);
    EXPECT_FALSE(Progress::shop().tutorialLabBomb);
}
