// The missile launcher gadget: a rocket pod riding on the car's gun, whose own gun sends homing
// rockets after the enemies; a rocket's target gone a second after the shot counts as a kill.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class PlayerGun;

class MissileLauncherGadget : public zx::Component {
public:
    zx::Ref<PlayerGun> gun;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine watch(zx::Ref<zx::Object> target);
};

}  // namespace game
