#include "enemies/ai_health_bar.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void AiHealthBar::lateUpdate() {
    if (itemToFollow) object().setPosition(itemToFollow->position() + zx::Vec2(0.0f, 1.0f));
}

ZX_COMPONENT(AiHealthBar);

}  // namespace game
