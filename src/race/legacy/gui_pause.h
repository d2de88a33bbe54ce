// The older pause window: the level's number, resume, restart (which shows the race's fuel leaving
// before it runs) and the map, and the music and sound switches.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace zx {
class Text;
class Toggle;
}  // namespace zx

namespace game {

class GUIPause : public zx::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kFuelSeconds = 1.5f;

    zx::Ref<zx::Object> pause, GUITransparent;
    zx::Ref<zx::Text> FuelLabelOnRestartButton, levelNumberLable;
    /// Switched on while the sound or the music is off.
    zx::Ref<zx::Toggle> SoundBtn, MusicBtn;
    Action onResumeAction, onRestartAction, onLevelsAction, Sound, Music;
    bool isResumeClicked = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    void Show(int levelNumber, Action onResumeAction, Action onRestartAction, Action onLevelsAction,
              Action Sound, Action Music, bool isSound, bool isMusic);
    void Hide();
    void onResumeClick();
    void onRestartClick();
    void onLevelsClick();
    void OnMusicClick();
    void OnSoundClick();

private:
    zx::Routine levelCaption(int levelNumber);
    zx::Routine restart();
    std::string levelTranslate_;
    bool translateRead_ = false;
};

}  // namespace game
