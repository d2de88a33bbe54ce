/*
 * Binds the HUD widgets of the race prompts by field name and closes the tickets lesson. Closing
 * drops the lifted tickets interface to its former depth, hides the lesson's widgets and then sets
 * the clock and the game state back to racing. TutorialRace uses the same ShiftDepth to raise and
 * lower the buttons it pulses.
 */
#include "menus/tutorial/tutorial_gui.h"

#include "core/game/game.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"

namespace game {

namespace {

void hide(const zx::Ref<zx::Object>& o) {
    if (o) o->setActive(false);
}

}  // namespace

void TutorialGUI::fields(zx::Fields& f) {
    f("tint", tint)("labelTilt", labelTilt)("labelNitro", labelNitro)("labelBomb", labelBomb)(
        "tiltButton1", tiltButton1)("tiltButton2", tiltButton2)("nitroButton", nitroButton)(
        "bombButton", bombButton)("boosters", boosters)("labelBoosters", labelBoosters)(
        "labelRevive", labelRevive)("hideOnTutorial", hideOnTutorial)(
        "ticketsInterface", ticketsInterface)("tapToContinueButton", tapToContinueButton)(
        "labelTickets", labelTickets)("labelTapToContinue", labelTapToContinue);
}

void TutorialGUI::handlers(zx::Handlers& h) {
    h("HideTapToContinue", [this] { HideTapToContinue(); })("ShowTicketsTutorial",
                                                            [this] { ShowTicketsTutorial(); });
}

void TutorialGUI::ShiftDepth(zx::Object& root, int by) {
    // The shift is relative, so the widgets keep their order among themselves, and a lift is
    // undone only by one drop of the same size.
    for (zx::Graphic* widget : root.getAllInChildren<zx::Graphic>(true)) widget->depth += by;
}

void TutorialGUI::HideTapToContinue() {
    if (ticketsInterface) {
        ShiftDepth(*ticketsInterface, -kTicketsDepthLift);
        ResetScale(*ticketsInterface);
    }
    hide(tapToContinueButton);
    hide(labelTickets);
    hide(labelTapToContinue);
    hide(tint);
    zx::engine().time().setTimeScale(1);
    Game::OnStateChange(Game::gameState::Race);
}

ZX_COMPONENT(TutorialGUI);

}  // namespace game
