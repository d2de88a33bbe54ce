// The sleep spell: every enemy car of the race falls asleep for the bonus's time. The player
// wakes a car by touching it; every car still asleep at the end dies and pays its reward, but
// for cars that the level placed asleep.
#pragma once

#include "objects/bonuses/super_bonus_effect.h"
#include "platform/scene/routine.h"

namespace game {

class SlowdownAI : public SuperBonusEffect {
public:
    /// The physics layer of an enemy put to sleep by the spell; it stays there afterwards.
    static constexpr int sleepLayer = 26;

    const EnemyList* targets = nullptr;
    float time = 0;  ///< Sleep time left.

    void fields(zx::Fields& f) override;
    void Activate(zx::Object* car, const EnemyList* targets,
                  std::function<void()> onEndCallBack) override;
    /// Moves the object and everything under it to `layer`; nothing for none.
    static void SetLayerRecursively(zx::Object* o, int layer);

private:
    zx::Routine spell(std::function<void()> onEndCallBack);
};

}  // namespace game
