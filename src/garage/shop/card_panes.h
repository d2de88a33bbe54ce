// What the lab's item cards and gadget cards share: their pictures by item name, and the switch
// of their panes behind a hide clip and a show clip.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
}

namespace game {

/// The pictures of one item name on a card.
struct CardPictures {
    static constexpr std::string_view typeName = "ItemType";
    std::string name;
    std::vector<zx::Ref<zx::Object>> objects;
    void fields(zx::Fields& f) { f("name", name)("objects", objects); }

    /// Hides every picture, then shows those of `type` as `available`.
    static void show(std::vector<CardPictures>& all, const std::string& type, bool available);
};

/// Plays `hide`, waits while it plays, runs `change`, plays `show` and waits again.
zx::Routine switchCardPanes(zx::Ref<zx::Animation> anim, const char* hide, const char* show,
                            std::function<void()> change);

}  // namespace game
