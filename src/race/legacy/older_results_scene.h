// The scene of the older result windows: the win window with a race's numbers, its next-level
// button going on to the lose window and that window's restart back, the map, the achievements
// and the garage reached from either.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class GUIFinishWindow;
class GUIGameOverWindow;

class OlderResultsScene : public zx::Component {
public:
    zx::Ref<GUIFinishWindow> finish;
    zx::Ref<GUIGameOverWindow> gameOver;
    /// The race shown: rubies collected, for kills and as a bonus.
    int collect = 0, kill = 0, bonus = 0;

    void fields(zx::Fields& f) override;
    void onStart() override;

private:
    void showFinish();
    void showGameOver();
    int levelNumber() const;
};

}  // namespace game
