// One body of the player's car: its mounting points, the chassis offsets, and the armour tiers
// with their damage looks.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class HullContainer : public zx::Component {
public:
    struct Tier {
        static constexpr std::string_view typeName = "Tier";
        zx::Ref<zx::Object> RootObject;            ///< The tier's pieces.
        std::vector<zx::Ref<zx::Object>> Damages;  ///< One look per damage state.
        void fields(zx::Fields& f) { f("RootObject", RootObject)("Damages", Damages); }
    };

    zx::Ref<zx::Object> ChassieConnector, ShieldConnector, RamConnector, RechargerConnector,
        MagnetConnector, RefillerConnector, MissileConnector, GunConnector, Hamster, TurboConnector,
        EngineConnector;
    /// The chassis's local position under the chassis connector, by chassis type.
    std::vector<zx::Vec2> ChassieOffsets;
    std::vector<Tier> Tiers;
    int TierType = 0;

    void fields(zx::Fields& f) override;

    Tier* CurrentTier();
    /// Stacks the tiers: every tier up to `tier` shows; the stored tier is clamped into the list.
    void SetTier(int tier);
    /// Shows the look of that state in tier 0 and in the current tier, hiding the others.
    void SetDamageState(int state);
};

}  // namespace game
