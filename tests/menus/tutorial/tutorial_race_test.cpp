// The first-race prompts: none is ever made in the game, and a made one stops the race on its
// prompt and pulses the button until the player presses it.
#include "menus/tutorial/tutorial_race.h"
#include "../../car/car_fixture.h"
#include "car/modules/barrel.h"
#include "car/modules/power_module.h"
#include "core/game/game.h"
#include "menus/tutorial/tutorial_gui.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"

using namespace game;
using namespace game::testing;

namespace {

// Builds the HUD the prompts work on: a TutorialGUI whose references each point to a child made
// here. The tint is switched off and the game is put into the Race state, so a raised prompt can
// be told from the starting state.
struct Prompts : CarTest {
    Prompts() {
        zx::Object& hud = scene().create("HUD");
        gui = &hud.add<TutorialGUI>();
        // Every part carries an Image because pressable() reads the button's Graphic; labels and
        // buttons are made the same way.
        auto part = [&hud](const char* name) {
            zx::Object& o = hud.addChild(name);
            o.add<zx::Image>();
            return zx::Ref<zx::Object>(&o);
        };
        gui->tint = part("Tint");
        gui->labelTilt = part("TiltText");
        gui->labelNitro = part("TurboText");
        gui->labelBomb = part("BombText");
        gui->tiltButton1 = part("TiltBack");
        gui->tiltButton2 = part("TiltForward");
        gui->nitroButton = part("Turbo");
        gui->bombButton = part("Bomb");
        gui->tint->setActive(false);
        Game::OnStateChange(Game::gameState::Race);
    }
    bool pressable(const zx::Ref<zx::Object>& button) {
        return button->get<zx::Graphic>()->raycastTarget;
    }
    TutorialGUI* gui = nullptr;
};

}  // namespace

TEST_F(Prompts, NoneIsEverMadeAndALevelReloadWithoutOneChangesNothing) {
    ground();
    Car2DController& car = playerCar();
    TutorialRace& old = scene().create("Old").add<TutorialRace>();
    // The earlier controller is registered by hand so that CreateTutorial has something to clear.
    // The frame after the call gives its removal time to take effect before the lookup.
    TutorialRace::instance = old.refAs<TutorialRace>();
    EXPECT_EQ(TutorialRace::CreateTutorial(car, *gui), nullptr);
    engine.frame();
    EXPECT_FALSE(TutorialRace::instance);
    EXPECT_EQ(engine.scenes().find("Old", true), nullptr) << "the earlier controller is gone";
    const float turbo = car.TurboModule().gauge().Value();
    TutorialRace::ReInit();
    engine.frame();
    EXPECT_EQ(car.TurboModule().gauge().Value(), turbo);
}

TEST_F(Prompts, ATurboPromptStopsTheRaceAndPulsesTheButtonUntilItIsPressed) {
    ground();
    Car2DController& car = playerCar();
    TutorialRace& prompts = scene().create("Prompts").add<TutorialRace>();
    prompts.Init(car, *gui);
    EXPECT_LE(car.TurboModule().gauge().Value(), 0.0f) << "the turbo starts empty";

    // The handler is called directly with 5, which raises the prompt without having to fill the
    // gauge that was just read as empty.
    car.OnTurboChanged(5.0f);
    engine.frame();
    EXPECT_TRUE(prompts.isShowedTurbo);
    EXPECT_EQ(Game::currentState(), Game::gameState::Tutorial);
    // The pulse below still advances at time scale 0, so it cannot depend on scaled time.
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(gui->tint->activeSelf());
    EXPECT_TRUE(gui->labelNitro->activeSelf());
    engine.frame();
    EXPECT_FALSE(pressable(gui->nitroButton)) << "no press until the pulse has swung twice";
    EXPECT_FALSE(pressable(gui->tiltButton1));
    // Up to 1.1 and back to 1, twice: 80 steps of 0.005.
    for (int i = 0; i < 85; ++i) engine.frame();
    EXPECT_TRUE(pressable(gui->nitroButton));

    prompts.OnTurboPress();
    EXPECT_TRUE(prompts.isPressedTurbo);
    EXPECT_EQ(Game::currentState(), Game::gameState::Race);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(gui->labelNitro->activeSelf());
    // Whatever size the pulse had given the button, the press has to bring it back to its rest
    // scale.
    EXPECT_FLOAT_EQ(gui->nitroButton->localScale().x, TutorialRace::kRestScale);
    EXPECT_EQ(engine.system<zx::SettingsStore>().getInt(TutorialRace::kDoneKey), 0)
        << "only the bomb prompt ends the lessons";
}

TEST_F(Prompts, TheAnsweredBombPromptMarksTheLessonsDoneUnlessItsPulseHadStopped) {
    // Both passes raise the same bomb prompt, but the second takes it down before the press. The
    // key must read 1 after the first pass and 0 after the second.
    for (const bool pulseRunning : {true, false}) {
        engine.system<zx::SettingsStore>().setInt(TutorialRace::kDoneKey, 0);
        Game::OnStateChange(Game::gameState::Race);
        TutorialRace& prompts = scene().create("Prompts").add<TutorialRace>();
        // The GUI and the shown flag are set by hand because Init is not called here.
        prompts.guiTutorial = gui->refAs<TutorialGUI>();
        prompts.isShowedBomb = true;
        prompts.ShowTutorial(TutorialRace::tType::fire, true);
        engine.frame();
        if (!pulseRunning) {
            prompts.ShowTutorial(TutorialRace::tType::fire, false);
            // Cleared a second time so that the value checked below can come only from
            // OnBombPress, not from taking the prompt down.
            engine.system<zx::SettingsStore>().setInt(TutorialRace::kDoneKey, 0);
        }
        prompts.isPressedBomb = false;
        prompts.OnBombPress();
        EXPECT_EQ(engine.system<zx::SettingsStore>().getInt(TutorialRace::kDoneKey),
                  pulseRunning ? 1 : 0)
            << pulseRunning;
        // The frame after the destruction lets the next pass start with this controller gone.
        prompts.object().destroy();
        engine.frame();
    }
}
