// The health overlay of a car part: one of three looks by the health left (60 % and more,
// 30 % and more, less), checked every frame.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class damageForTurboForBug : public zx::Component {
public:
    zx::Ref<zx::Object> State0, State1, State2;

    void fields(zx::Fields& f) override { f("State0", State0)("State1", State1)("State2", State2); }
    void update() override;
};

}  // namespace game
