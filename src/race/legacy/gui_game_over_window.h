// The older window of a lost race: the rubies collected and for kills counted up to their total,
// and the buttons to race again, the map, the achievements and the garage.
#pragma once

#include "race/legacy/gui_result_window.h"

namespace game {

class GUIGameOverWindow : public GUIResultWindow {
public:
    /// Real seconds between the lose jingle and its second sound.
    static constexpr float kSecondSoundSeconds = 1.0f;

    void handlers(zx::Handlers& h) override;

    void Init(Action onRestart, Action onLevels, Action onAchivements, Action onShop);
    void Show(int levelnum, int collect, int kill);

    void OnRestart() { startRace(onRestart_, true); }
    void OnLevels() { leave(onLevels_); }
    void OnAchivements() { leave(onAchivements_); }
    void OnShop() { leave(onShop_); }

private:
    zx::Routine afterOpen() override;
    zx::Routine loseSounds();

    Action onRestart_, onLevels_, onAchivements_, onShop_;
    int collect_ = 0, kill_ = 0;
};

}  // namespace game
