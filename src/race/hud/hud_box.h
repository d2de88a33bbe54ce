// The box icon of one ticket slot of the race HUD: it shows the kind of box the ticket opens.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <vector>

namespace game {

class HudBox : public zx::Component {
public:
    enum class BoxType { Bronze = 0, Silver = 1, Gold = 2 };

    struct BoxTypeContainer {
        static constexpr std::string_view typeName = "BoxTypeContainer";
        BoxType type = BoxType::Bronze;
        zx::Ref<zx::Object> obj;
        void fields(zx::Fields& f) { f("type", type)("obj", obj); }
    };

    BoxType currentBoxType = BoxType::Bronze;
    std::vector<BoxTypeContainer> types;

    void fields(zx::Fields& f) override { f("currentBoxType", currentBoxType)("types", types); }
    /// Shows the icon of that kind and hides the others.
    void SetState(BoxType type);
};

}  // namespace game

ZX_ENUM_NAMES(game::HudBox::BoxType, {"Bronze", 0}, {"Silver", 1}, {"Gold", 2});
