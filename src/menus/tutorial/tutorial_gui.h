// The widgets of the race HUD that the first-race prompts work with: the dimming layer, a prompt
// text for each control, the drive buttons they pulse, and the tickets lesson's widgets.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class TutorialGUI : public zx::Component {
public:
    /// Depth that the tickets lesson gave the widgets it lifted over the dimming layer.
    static constexpr int kTicketsDepthLift = 25;

    zx::Ref<zx::Object> tint;
    zx::Ref<zx::Object> labelTilt, labelNitro, labelBomb;
    zx::Ref<zx::Object> tiltButton1, tiltButton2, nitroButton, bombButton;
    zx::Ref<zx::Object> boosters, labelBoosters, labelRevive, hideOnTutorial;
    zx::Ref<zx::Object> ticketsInterface, tapToContinueButton, labelTickets, labelTapToContinue;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    /// Ends the tickets lesson: the race goes on and its widgets drop back under the layer.
    void HideTapToContinue();
    static void ResetScale(zx::Object& o) { o.setLocalScale({1, 1}); }
    void ShowTicketsTutorial() {}

    /// Moves the drawing depth of every widget under `root`, inactive ones included.
    static void ShiftDepth(zx::Object& root, int by);
};

}  // namespace game
