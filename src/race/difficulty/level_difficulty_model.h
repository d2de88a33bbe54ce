// The rules of the pre-race window: the difficulty toggles, play once (with the race's fuel paid
// after its animation) and back to the map once, by the button or the back key.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class LevelDifficultyView;

class LevelDifficultyModel : public zx::Component {
public:
    zx::Ref<LevelDifficultyView> view;
    bool clickedPlay = false;
    bool clickedExit = false;
    /// Pack, "_", level.
    std::string levelName;
    zx::Ref<zx::Object> panel;
    /// The "-N" of the fuel animation.
    zx::Ref<zx::Text> textAnim;
    int id = 0;

    void fields(zx::Fields& f) override;
    void update() override;

    void Init(LevelDifficultyView& v);
    void OnButtonPlayClick();
    void OnButtonCloseClick();
    void OnToggleClicked(const zx::Button* button);
    void OnButtonSkipMissionClick() {}
    void Setup() {}

private:
    zx::Routine payAndGo();
};

}  // namespace game
