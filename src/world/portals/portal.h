// The two gates that frame a race. The start portal holds the player's car at the start until
// the race begins, then lets it go and hands the camera to it; the finish portal tells the race
// that it is won, and draws the car up into its beam, narrowing and stretching it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class Car2DController;

class Portal : public zx::Component {
public:
    zx::Ref<zx::Object> FinishPoint;  ///< Where the car is drawn to during the move up.
    float finalScaleX = 0.25f, finalScaleY = 2;
    float TimeNeededForMoveUp = 1.5f;  ///< Seconds.
    bool isActivated = false;

    void fields(zx::Fields& f) override {
        f("FinishPoint", FinishPoint)("finalScaleX", finalScaleX)("finalScaleY", finalScaleY)(
            "TimeNeededForMoveUp", TimeNeededForMoveUp);
    }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine MoveCar(zx::Ref<Car2DController> car);
    zx::Ref<zx::Object> mockTransform_;
};

class StartPortal : public zx::Component {
public:
    bool isActivated = false;

    void onEnable() override;
    /// The race begins: the car drives out and the camera follows it.
    void StartCars();

private:
    zx::Routine WaitForCar();
    zx::Ref<Car2DController> car_;
};

}  // namespace game
