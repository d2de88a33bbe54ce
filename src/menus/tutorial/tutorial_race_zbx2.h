// The widgets of the race HUD that teach the controls in the tutorial race: a cover over each of
// the four drive buttons, a pulsing ring around each and the hands that show the press. The
// tutorial markers of the level show and hide them.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace zx {
class Animation;
}

namespace game {

class tutorialRaceZbx2 : public zx::Component {
public:
    zx::Ref<zx::Animation> CirclLeft, CirclRight, CirclTurbo, CirclBomb;
    zx::Ref<zx::Animation> animLeftRight, animBomb, animTurbo;
    zx::Ref<zx::Object> left, right, turbo, bomb;

    void fields(zx::Fields& f) override;
};

}  // namespace game
