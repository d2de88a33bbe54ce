// The glow on the older result windows' garage button: lit while the older garage has something
// the current car can take for the rubies there are.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class ShopEffect : public zx::Component {
public:
    zx::Ref<zx::Object> Effect;

    void fields(zx::Fields& f) override { f("Effect", Effect); }
    void onEnable() override { SetButton(); }

    void SetButton();
};

}  // namespace game
