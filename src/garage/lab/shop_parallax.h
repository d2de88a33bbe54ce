// The garage's layered backdrop: its layers slide left, right or back to the centre as the side
// panes open and close.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Object;
}

namespace game {

class ShopParallax : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> plans;
    /// For each layer, at its index, the marker whose x the layer takes slid left, centred or
    /// right.
    std::vector<zx::Ref<zx::Object>> plansLeft, plansCenter, plansRight;
    float moveTime = 0.5f;  ///< Seconds of game time for one slide.

    void fields(zx::Fields& f) override;

    /// -1 slides to the left markers, 1 to the right ones, anything else to the centre.
    void Move(int direction);
    void Init() {}

private:
    zx::Routine slide(zx::Ref<zx::Object> layer, float startX, float endX);

    std::vector<zx::RoutineRef> slides_;
};

/// Shows a random few of its object's children when the scene starts: the garage's clutter.
class ShopScreenNoise : public zx::Component {
public:
    int countOfNoisesNeeded = 1;

    void fields(zx::Fields& f) override { f("countOfNoisesNeeded", countOfNoisesNeeded); }
    void onStart() override;
};

}  // namespace game
