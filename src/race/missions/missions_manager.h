// The race's mission hooks: pickups, boxes, flips and kills raise the achievement counters.
#pragma once

#include "core/util/singleton.h"

#include <string>
#include <string_view>

namespace game {

class MissionsManager : public QuorvelSingletone<MissionsManager> {
public:
    /// Counts a day of play towards `Enthusiast` when the game was played on more than two days.
    void onEnable() override;

    void OnRuby();
    void OnBox();
    void OnFlip(bool isFront);
    /// An enemy killed with reward, by its enemy name ("BOS_01_Driller").
    void OnEnemyDeath(std::string_view carName);
    void OnNitro() {}
    void OnHeal() {}
    void OnBomb() {}
    void AirTime(float) {}
    void CheckFullLevelMissions() {}
    /// Remembers the level being played ("2_5").
    void Setup(int pack, int level);
    /// No per-race mission is kept, so none is ever completed.
    bool IsMissionCompleted() const { return false; }
    const std::string& levelName() const { return levelName_; }

private:
    std::string levelName_;
};

}  // namespace game
