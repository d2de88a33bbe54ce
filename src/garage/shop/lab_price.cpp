/*
 * Builds bundle names from a kind, a position and a level, and looks up the first price or first
 * item under such a name. The builders do not check that the bundle exists; that shows in the
 * lookup.
 */
#include "garage/shop/lab_price.h"

#include "services/publisher/gevo.h"

#include <fmt/format.h>

namespace game {

namespace {
// Null stands for an absent catalogue as well as an unknown name, so callers need one test for
// both.
const sdk::Bundle* find(std::string_view name) {
    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    return catalogue ? catalogue->FindBundle(name) : nullptr;
}
}  // namespace

std::string LabPrice::purchase(std::string_view kind, int position) {
    return fmt::format("{}{}_purchase", kind, position);
}

std::string LabPrice::upgrade(std::string_view kind, int position, int level) {
    return fmt::format("{}{}_upgrade{}", kind, position, level);
}

std::string LabPrice::carPart(int position, std::string_view part, int level) {
    return fmt::format("car{}_{}{}", position, part, level);
}

std::optional<int> LabPrice::price(std::string_view bundle) {
    const sdk::Bundle* b = find(bundle);
    // An empty price list gives no value rather than 0, which would read as free.
    if (!b || b->Prices().empty()) return std::nullopt;
    return b->Prices().front().Value();
}

std::optional<int> LabPrice::item(std::string_view bundle) {
    const sdk::Bundle* b = find(bundle);
    if (!b || b->Items().empty()) return std::nullopt;
    return b->Items().front().Id();
}

}  // namespace game
