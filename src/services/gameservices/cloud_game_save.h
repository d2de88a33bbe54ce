// The two-step window that offers to replace the local progress by a save from the cloud: a
// question, then a confirmation; yes twice replaces the save and starts the game afresh.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace zx {
class Text;
}

namespace game {

class CloudGameSave : public zx::Component {
public:
    static constexpr const char* restartScene = "Start_Preloader";
    static constexpr const char* rootName = "CloudGameSaveRoot";

    zx::Ref<zx::Object> _root, _rootSave, goPanel;
    std::vector<zx::Ref<zx::Object>> firstPanel;   ///< The question page.
    std::vector<zx::Ref<zx::Object>> secondPanel;  ///< The confirmation page.
    zx::Ref<zx::Text> txtLevel, txtCoins, txtLevelCloud, txtCoinsCloud;
    zx::Ref<zx::Button> yes, no;

    int _phase = 0;
    bool _isReplacing = false;

    /// The cloud save's pack, level and rubies as the window shows them; -1 until offered.
    static inline int Pack = -1, Level = -1, Coins = -1;
    static inline bool IsOpened = false;

    /// Offers the cloud save: the window found in the open scenes is set up a frame later.
    static void ShowWithText(int pack, int level, int coins);

    void fields(zx::Fields& f) override;
    void onEnable() override { Init(); }
    void onDisable() override { unbind(); }
    void update() override;

    void Init();
    void ChangePhase(int phase);
    void OnYesClick();
    void OnNoClick();
    void CloseWindow();

private:
    static zx::Routine initLater();
    void unbind();
    void showTexts();
    int yesId_ = 0, noId_ = 0;
};

}  // namespace game
