// An abyss for enemy cars: an enemy that falls in dies, with or without its reward.
#pragma once

#include "platform/scene/component.h"

namespace game {

class MarkerDeathEnemies : public zx::Component {
public:
    bool KillBosses = false;
    bool GiveReward = false;

    void fields(zx::Fields& f) override { f("KillBosses", KillBosses)("GiveReward", GiveReward); }
    void onTriggerEnter(const zx::Contact& contact) override;

    /// Finds the enemy car above a part of it and kills it.
    void ScanTarget(zx::Object& part);
};

}  // namespace game
