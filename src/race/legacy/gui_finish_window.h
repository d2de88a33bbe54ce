// The older window of a won race: the rubies collected, for kills and as a bonus counted up, the
// difficulty's percent on top and the total, fireworks over it, and the buttons to the next
// level, the map, the achievements and the garage.
#pragma once

#include "core/audio/audio_manager.h"
#include "race/legacy/gui_result_window.h"

#include <vector>

namespace zx {
class PropertyTween;
}

namespace game {

class GUIFinishWindow : public GUIResultWindow {
public:
    /// Fireworks: bursts, real seconds apart, and how far from the window they go off.
    static constexpr int kBursts = 16;
    static constexpr float kBurstSeconds = 0.3f, kBurstHalfWidth = 5.5f;

    zx::Ref<zx::Text> BonusLabel, PercentLabel;
    zx::Ref<zx::Object> BonusRow;
    /// The cog wheels' rotation tweens.
    std::vector<zx::Ref<zx::PropertyTween>> cogs;
    bool nextLevelThroughGallery = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onDestroy() override;

    void Init(Action onNextLevel, Action onLevels, Action onAchivements, Action onShop);
    void Show(int levelnum, int collect, int kill, int bonu, bool _nextLevelThroughGallery);

    void OnNextLevel();
    void OnLevels();
    void OnAchivements();
    void OnShop();

private:
    zx::Routine afterOpen() override;
    zx::Routine fireworks();
    zx::Routine resultTutorials();
    void turnCogs(bool on);

    Action onNextLevel_, onLevels_, onAchivements_, onShop_;
    int collect_ = 0, kill_ = 0, bonus_ = 0;
    SoundId cogSound_;
};

}  // namespace game
