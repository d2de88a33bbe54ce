// The level map's button of the fortune wheel: it shows the tickets to spend and opens the wheel.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Text;
}

namespace game {

class FortuneOpener : public zx::Component {
public:
    zx::Ref<zx::Text> count;  ///< The tickets, on the button's badge.
    zx::Ref<zx::Object> badge;

    void fields(zx::Fields& f) override { f("count", count)("badge", badge); }
    void handlers(zx::Handlers& h) override;
    void update() override;
    void Open();
};

}  // namespace game
