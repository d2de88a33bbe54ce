// The developer's cheat menu: a dialog of buttons that change fuel, resources and stars, win or
// end the running race, reset the save, switch off parts of the level streaming and fire test
// calls into the outside services. It exists only in cheat mode and opens from the debug panel.
#pragma once

#include "platform/scene/component.h"
#include "services/devtools/button_info.h"

#include <vector>

namespace game {

class GameCheats : public zx::Component {
public:
    static constexpr const char* objectName = "_cheats";
    static constexpr const char* testLevelScene = "TestLevelSettings";

    int cheatsWindowID = -1;

    void fields(zx::Fields& f) override { f("cheatsWindowID", cheatsWindowID); }

    /// What a menu screen does in cheat mode: makes "_cheats" in the open scene, makes sure the
    /// debug panel exists and points its custom button at this menu. The button keeps working
    /// after that screen's scene is gone: it then makes a menu in the scene open at that moment.
    static GameCheats* Offer();

    /// Opens the menu; nothing outside cheat mode.
    void Show();
    /// A small dialog of the two publisher test buttons.
    void A();

    /// The main dialog's buttons, in their order.
    std::vector<ButtonInfo> mainButtons();
    static std::vector<ButtonInfo> energyButtons();
    static std::vector<ButtonInfo> testFpsButtons();

private:
    static GameCheats& make();
};

}  // namespace game
