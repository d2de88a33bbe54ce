// The entrance of the tutorial race: the level "1_0" opened on its own is set up as a race is,
// at the easy difficulty and with no difficulty window, under its own overlay; the race waits
// for the play button of the HUD's start panel.
#pragma once

#include "race/entrance/entrance_script.h"

namespace zx {
class Text;
}

namespace game {

class entranceForTutorial : public EntranceScript {
public:
    zx::Ref<PreloaderCanvas> preloader;  ///< The loading overlay of the level scene.
    zx::Ref<zx::Text> tutorial;          ///< The overlay's tutorial caption.

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// The height of the pack's background over the ground under the start.
    static float tutorialParallaxHeight(int pack, float startGround, float carY);

protected:
    zx::Ref<PreloaderCanvas> findOverlay(bool) override { return preloader; }
    float backgroundHeight(int pack, float startGround, float carY) const override {
        return tutorialParallaxHeight(pack, startGround, carY);
    }
    zx::Routine handOver(int pack, int level) override;

private:
    zx::Routine overlay();
};

}  // namespace game
