// The star lock over a bomb or gun card of the garage: it covers the card while the player has
// fewer stars over all levels than the card asks for.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Object;
class Text;
}  // namespace zx

namespace game {

class ControllerLocsBombGuns : public zx::Component {
public:
    enum class OPTIONS { GUNS = 0, BOMBS = 1 };

    OPTIONS Type = OPTIONS::GUNS;
    int number = 0;  ///< The card's bomb (2 to 7) or gun (2 to 4).
    zx::Ref<zx::Object> Loc;
    zx::Ref<zx::Text> Need, Have;

    void fields(zx::Fields& f) override;
    /// The lock is read as the card comes up, not while it stays open.
    void onEnable() override;
};

}  // namespace game

ZX_ENUM_NAMES(game::ControllerLocsBombGuns::OPTIONS, {"GUNS", 0}, {"BOMBS", 1});
