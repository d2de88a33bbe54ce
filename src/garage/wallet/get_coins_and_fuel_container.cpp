/*
 * Switches the parts of one cell on and off and writes its amount. SetCaption has to come before
 * SetRubyCount, because the amount goes to the text of currentType; the three state setters are
 * independent of both.
 */
#include "garage/wallet/get_coins_and_fuel_container.h"

#include "garage/wallet/free_rewards.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

namespace {
/// The shown amount of a 500 cell by the furthest open pack (pack 1 first).
constexpr int kFiveHundredByPack[] = {100, 250, 300, 350};
}  // namespace

void GetCoinsAndFuelContainer::fields(zx::Fields& f) {
    f("types", types)("video", video)("max", max)("textPrice", textPrice)(
        "currentType", currentType)("state", state);
}

void GetCoinsAndFuelContainer::SetCaption(int type) {
    currentType = type;
    // Everything is hidden first, so a type out of range leaves no caption visible, and
    // SetRubyCount then writes nothing.
    for (Type& t : types)
        for (zx::Ref<zx::Object>& o : t.captions)
            if (o) o->setActive(false);
    if (type < 0 || type >= int(types.size())) return;
    for (zx::Ref<zx::Object>& o : types[size_t(type)].captions)
        if (o) o->setActive(true);
}

void GetCoinsAndFuelContainer::SetRubyCount(int count) {
    // Packs run from 1 to 4 and the table from 0: with pack 3 the cell reads "+300". Other counts
    // are shown as given.
    if (count == 500) count = kFiveHundredByPack[FreeRewards::furthestOpenPack() - 1];
    if (currentType < 0 || currentType >= int(types.size())) return;
    if (zx::Ref<zx::Text>& t = types[size_t(currentType)].textStats; t)
        t->text = "+" + std::to_string(count);
}

void GetCoinsAndFuelContainer::look(bool showVideo, bool showMax, bool showPrice, State s) {
    if (video) video->setActive(showVideo);
    if (max) max->setActive(showMax);
    if (textPrice) textPrice->object().setActive(showPrice);
    state = s;
}

void GetCoinsAndFuelContainer::SetVideoState() {
    look(true, false, false, State::Video);
}

void GetCoinsAndFuelContainer::SetMaxState() {
    look(false, true, false, State::Max);
}

void GetCoinsAndFuelContainer::SetPriceState() {
    look(false, false, true, State::Price);
}

ZX_COMPONENT(GetCoinsAndFuelContainer);

}  // namespace game
