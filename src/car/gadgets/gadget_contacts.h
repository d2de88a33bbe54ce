// The gadgets' book of enemy car colliders inside their triggers.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

#include <algorithm>
#include <vector>

namespace game {

/// The other collider of a trigger contact when it belongs to an enemy car ("CarEnemy").
inline zx::Collider* enemyCollider(const zx::Contact& contact) {
    zx::Collider* c = contact.otherCollider.get();
    return c && c->isActiveAndEnabled() && c->object().hasTag("CarEnemy") ? c : nullptr;
}

/// Drops one entry of a collider that left the trigger.
inline void forget(std::vector<zx::Ref<zx::Collider>>& list, const zx::Collider* gone) {
    auto it = std::find_if(list.begin(), list.end(),
                           [gone](const zx::Ref<zx::Collider>& c) { return c.get() == gone; });
    if (it != list.end()) list.erase(it);
}

/// Drops the colliders that are gone or switched off.
inline void prune(std::vector<zx::Ref<zx::Collider>>& list) {
    std::erase_if(list,
                  [](const zx::Ref<zx::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
}

}  // namespace game
