#include "enemies/ai_health_bar.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

namespace {

/// Height of the bar over the top of the enemy's body, and over its origin for a body without a
/// collider.
constexpr float kOverBody = 0.45f;
constexpr float kOverOrigin = 2.2f;

}  // namespace

void AiHealthBar::lateUpdate() {
    if (!itemToFollow) return;
    const zx::Vec2 at = itemToFollow->position();
    float y = at.y + kOverOrigin;
    // Big and small enemies alike carry the bar just over their bodies, whichever way up they are.
    if (const auto* body = itemToFollow->get<zx::Collider>())
        if (const auto box = body->bounds()) y = box->second.y + kOverBody;
    object().setPosition({at.x, y});
}

ZX_COMPONENT(AiHealthBar);

}  // namespace game
