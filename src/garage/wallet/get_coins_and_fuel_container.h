// One cell of the rubies-and-fuel window: its caption, its amount and one of three looks (the
// video button, the full sign or a price).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

#include <vector>

namespace zx {
class Text;
}

namespace game {

class GetCoinsAndFuelContainer : public zx::Component {
public:
    enum class State { Video = 0, Max = 1, Price = 2 };

    /// The caption objects and the amount text of one caption type.
    struct Type {
        static constexpr std::string_view typeName = "Type";
        std::vector<zx::Ref<zx::Object>> captions;
        zx::Ref<zx::Text> textStats;
        void fields(zx::Fields& f) { f("captions", captions)("textStats", textStats); }
    };

    std::vector<Type> types;
    zx::Ref<zx::Object> video, max;
    zx::Ref<zx::Text> textPrice;
    int currentType = 0;
    State state = State::Price;

    void fields(zx::Fields& f) override;

    /// Shows only the captions of `type`.
    void SetCaption(int type);
    /// "+" and the count into the current type's amount; 500 reads by the furthest open pack.
    void SetRubyCount(int count);
    void SetVideoState();
    void SetMaxState();
    void SetPriceState();

private:
    void look(bool showVideo, bool showMax, bool showPrice, State s);
};

}  // namespace game

ZX_ENUM_NAMES(game::GetCoinsAndFuelContainer::State, {"Video", 0}, {"Max", 1}, {"Price", 2});
