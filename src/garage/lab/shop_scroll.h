// A developer's aid in the garage: the digit keys 1 to 8 drop that bomb at a marker, so that its
// blast can be watched without a race. Digits reach the game only with the developer keys on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ShopScroll : public zx::Component {
public:
    /// Where the bombs are dropped.
    zx::Ref<zx::Object> bombSpawn;
    /// What they land on; switched on with the first bomb, so that until a developer drops one
    /// the garage adds nothing to the physics of a race it stands over.
    zx::Ref<zx::Object> bombFloor;

    void fields(zx::Fields& f) override { f("bombSpawn", bombSpawn)("bombFloor", bombFloor); }
    void update() override;

    /// Drops bomb `number` (1 to 8) at the marker; returns it, or null without a template.
    zx::Object* Drop(int number);
};

}  // namespace game
