/*
 * Switches the scene objects of one body on and off. SetTier stacks the armour from index 0 and
 * stores the current tier, which SetDamageState then reads, so a tier change needs SetDamageState
 * again for its looks to match.
 */
#include "car/look/hull_container.h"

#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::HullContainer, "HullContainer", HullContainer);

namespace game {

void HullContainer::fields(zx::Fields& f) {
    f("ChassieConnector", ChassieConnector)("ShieldConnector", ShieldConnector)(
        "RamConnector", RamConnector)("RechargerConnector", RechargerConnector)(
        "MagnetConnector", MagnetConnector)("RefillerConnector", RefillerConnector)(
        "MissileConnector", MissileConnector)("GunConnector", GunConnector)("Hamster", Hamster)(
        "TurboConnector", TurboConnector)("EngineConnector", EngineConnector)(
        "ChassieOffsets", ChassieOffsets)("Tiers", Tiers)("TierType", TierType);
}

HullContainer::Tier* HullContainer::CurrentTier() {
    if (TierType < 0 || TierType >= int(Tiers.size())) return nullptr;
    return &Tiers[size_t(TierType)];
}

void HullContainer::SetTier(int tier) {
    TierType = Tiers.empty() ? 0 : std::clamp(tier, 0, int(Tiers.size()) - 1);
    // Compares with the requested tier, not the stored one: of three tiers, -1 shows none and
    // stores 0, while 5 shows all and stores 2.
    for (int i = 0; i < int(Tiers.size()); ++i)
        if (Tiers[size_t(i)].RootObject) Tiers[size_t(i)].RootObject->setActive(i <= tier);
}

void HullContainer::SetDamageState(int state) {
    auto show = [state](Tier& t) {
        for (int i = 0; i < int(t.Damages.size()); ++i)
            if (t.Damages[size_t(i)]) t.Damages[size_t(i)]->setActive(i == state);
    };
    // Tier 0 stays visible under the higher ones, so its look has to change along with theirs.
    if (!Tiers.empty()) show(Tiers[0]);
    if (Tier* current = CurrentTier()) show(*current);
}

}  // namespace game
