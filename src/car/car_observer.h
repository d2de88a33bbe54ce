// Turns the player car's stunts into rewards: counts a flip at 300 degrees of rotation one way
// and reports it with its turbo, and measures the time in the air.
#pragma once

#include "platform/scene/component.h"

#include <cstdint>

namespace game {

class Car2DController;

class CarObserver : public zx::Component {
public:
    static constexpr float kFlipDegrees = 300;

    zx::Ref<Car2DController> car;
    int NitroForBackFlip = 30;
    int NitroForFrontFlip = 60;
    bool CheckFlip = false;
    float rotAccum = 0;  ///< Degrees turned since the last flip, clockwise positive.

    /// +n after n front flips in a row, -n after n back flips in a row.
    int8_t FlipCountWithDir() const { return flipCount_; }
    float airTime() const { return airTime_; }

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine flipWatch();
    zx::Routine airWatch();
    void flipped(float sign);

    int8_t flipCount_ = 0;
    float airTime_ = 0;
};

}  // namespace game
