// The prize wheel that the player turns with a finger and launches with a flick: the prize is
// drawn from byte weights at the release, and the wheel then turns five whole turns in the flick's
// direction along an easing curve, for five seconds of real time, to rest on the drawn sector.
#pragma once

#include "platform/anim/easing.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class FortuneBase : public zx::Component {
public:
    static constexpr double spinSeconds = 5;
    static constexpr float fullTurns = 1800;  ///< Degrees before the correction to the sector.

    zx::Event<int> OnSpinEnded;  ///< The drawn sector, once each spin has ended.
    zx::Event<> OnSpinStarted;
    float minTouchRadius = 40;   ///< Inner radius of the grab ring, canvas units.
    float maxTouchRadius = 260;  ///< Outer radius of the grab ring, canvas units.
    zx::Curve SpinCurve;         ///< Spin progress 0..1 over normalised time 0..1.
    zx::Ref<zx::Object> wheelTransform;
    float ZeroSectorAngle = 0;     ///< Wheel angle at which sector 0 stands under the arrow.
    float ignoreMoveLessThan = 1;  ///< Degrees of the last drag step that launch a spin.
    float omission = 0;            ///< Spread of the landing point, in half sectors.
    std::vector<int> weight;       ///< One weight 0..255 per sector.
    bool spinning = false;
    bool canSpin = true;
    bool draging = false;
    float pSpeed = 1;  ///< Signed degrees of the last spin frame.
    float tempAngle = 0;

    void fields(zx::Fields& f) override;
    void update() override;

    bool isSpinning() const { return spinning; }
    bool isDraging() const { return draging; }
    float Speed() const { return pSpeed; }
    /// The wheel's rotation in degrees, 0 to 360.
    float CurrentAngle() const;
    void setCurrentAngle(float degrees);

    /// A spin asked for by a button; only when the wheel may spin and stands still.
    void DoSpin();
    virtual int getRandomSector();
    /// The sum of the weights, or -1 when it is not above 0.
    float totalWeight() const;
    /// The sector of a draw `r` in [0, 1]: the first whose share of the total reaches `r`.
    int sectorFor(float r) const;
    /// Whether a canvas point lies on the grab ring.
    bool touchOnWheel(zx::Vec2 canvas) const;
    /// The angle of the last pointer position about the wheel's centre, degrees.
    float getAngle() const;
    void TouchBegin(zx::Vec2 canvas);
    void TouchMove(zx::Vec2 canvas);
    void TouchEnd();
    /// The spin: `maxAngle` degrees along the curve over `time` real seconds.
    zx::Routine spin(double time, float maxAngle, int sector);
    void SpinEnd(int sectorNum) { OnSpinEnded(sectorNum); }

protected:
    /// Launches the spin for a release whose last step was `step` degrees.
    void launch(float step, int sector);
    zx::Vec2 centre() const;

private:
    void readPointer();
    zx::Vec2 pointer_{0.0f};  ///< Last pointer position, canvas units.
    float lastStep_ = 0;      ///< Degrees of the last drag step.
    bool warned_ = false;
};

}  // namespace game
