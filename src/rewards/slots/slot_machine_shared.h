// What the slot machine's sources share: showing its parts, waiting for its clips, and telling the
// publisher of spin tickets won, bought or used.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/publisher/gevo.h"

namespace game::slots {

constexpr const char* kLeverDown = "lever";
constexpr const char* kLocation = "Slot Machine";

inline void showObject(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
inline void showText(const zx::Ref<zx::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
inline void setInput(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->interactable = on;
}

/// Waits while `anim` plays (at once when there is none).
inline zx::Routine whilePlaying(zx::Ref<zx::Animation> anim) {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
}

inline void rewind(const zx::Ref<zx::Animation>& anim, const char* clip) {
    if (!anim) return;
    anim->setTime(clip, 0);
    anim->stop(clip);
}

/// Mirrors a change of the spin tickets to the publisher's inventory item `item` (none when -1).
inline void mirrorTickets(int item, int amount, const char* reason, const char* location) {
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    if (item < 0 || !player || !player->Inventory || amount == 0) return;
    if (amount > 0)
        player->Inventory->Add(item, amount, reason, location);
    else
        player->Inventory->Subtract(item, -amount, reason, location);
}

}  // namespace game::slots
