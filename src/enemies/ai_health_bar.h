// The floating health bar over an enemy: it keeps just above the body of the enemy it follows; the
// enemy scales its fill.
#pragma once

#include "platform/scene/component.h"

namespace game {

class AiHealthBar : public zx::Component {
public:
    zx::Ref<zx::Object> itemToFollow;

    void fields(zx::Fields& f) override { f("itemToFollow", itemToFollow); }
    void Init(zx::Object& ai) { itemToFollow = zx::Ref<zx::Object>(ai); }
    void lateUpdate() override;
};

}  // namespace game
