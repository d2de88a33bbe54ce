// What the four super bonuses share: each one works against the race's enemy cars for a while,
// switches its own object off at the end and then reports the end once.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <functional>
#include <vector>

namespace game {

class Car2DAIController;

/// The race's live list of enemy cars: cars that join or leave the race later are seen too.
using EnemyList = std::vector<zx::Ref<Car2DAIController>>;

class SuperBonusEffect : public zx::Component {
public:
    /// Seconds the bonus works; also the time the HUD timer shows.
    float _Time = 5;

    /// Starts the bonus around `car` (the point the effect hovers around: the camera) against
    /// `targets`; `onEndCallBack` runs once, right after the effect has switched itself off.
    virtual void Activate(zx::Object* car, const EnemyList* targets,
                          std::function<void()> onEndCallBack) = 0;

protected:
    /// The end of a run: the object goes off first, so that a bonus of the same kind that the
    /// callback starts switches it on again and runs in full.
    void finish(std::function<void()> onEndCallBack);
};

}  // namespace game
