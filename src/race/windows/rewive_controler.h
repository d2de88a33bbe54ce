// The revive offer of the race HUD: after the car's first death in a race, five seconds to put it
// back on the road with a revive token, or with a rewarded video when none is owned.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Animation;
class Button;
class Text;
}  // namespace zx

namespace game {

class rewiveControler : public zx::Component {
public:
    /// Seconds of game time the offer stays open.
    static constexpr float kOfferTime = 5.0f;

    zx::Ref<zx::Button> clic;
    /// The token face of the button, shown when tokens are owned, and the video face.
    zx::Ref<zx::Object> Sm, Video;
    zx::Ref<zx::Object> panel;
    zx::Ref<zx::Animation> anim;
    zx::Ref<zx::Text> TextCount;
    zx::Ref<zx::Text> timer;
    /// The button has been pressed.
    bool ForChekTest = false;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void handlers(zx::Handlers& h) override;

    /// Opens the offer.
    void Started();
    /// The button: spends a token, or asks for a video.
    void StartRewive();
    zx::Routine TIMEZ();

private:
    void hide();
    zx::Routine hiding();
    void revived();
    void lost();
    zx::RoutineRef cor_;
    bool open_ = false;
};

}  // namespace game
