// The logo screen: plays the logo with its sounds, applies the saved sound switches and opens the
// first real screen, the story comic on the first run and the level map afterwards.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string_view>

namespace zx {
class Animation;
}

namespace game {

class logicForStartPreloader : public zx::Component {
public:
    /// Seconds of game time from the engine's idle to the logo's sound.
    static constexpr float kLogoSoundDelay = 1.5f;

    zx::Ref<zx::Animation> anim;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onStart() override;
    void update() override;

    static void SetMusicState(bool on);
    static void SetSoundState(bool on);

private:
    zx::Routine opening();
    float logoSoundIn_ = kLogoSoundDelay;
    bool logoSoundPlayed_ = false;
};

}  // namespace game
