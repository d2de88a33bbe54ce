// The finish and start portals of a level. The finish tells the race it is won when the player's
// car touches it, then freezes the car, pulls it to the portal's middle, rocks it upright and
// draws it up into the beam; the start holds the car still until the race begins, then lets it
// drive out and hands the camera to it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace zx {
class Animation;
class FollowCamera;
}  // namespace zx

namespace game {

class Car2DController;

/// What both portals share: the beam and the particles that start one after another.
class PortalBase : public zx::Component {
public:
    zx::Ref<Car2DController> car;
    zx::Ref<zx::Animation> laser;  ///< The beam, with the clips "fin" and "fin_hide".
    std::vector<zx::Ref<zx::Animation>> particls;
    float TimeForSpawn = 1;  ///< Seconds between two particle starts.
    bool isActivated = false;
    float moveTime = 1;               ///< Seconds the camera dummy drifts.
    zx::Vec2 moveVector{1.0f, 0.0f};  ///< Its drift, units a second.
    zx::Ref<zx::Object> mockTransform;

    void fields(zx::Fields& f) override;

protected:
    zx::Routine Cycle();
    zx::Routine MoveCamera(zx::Ref<zx::Object> dummy);
    /// The race camera's follow, or nullptr.
    static zx::FollowCamera* follow();
};

class Portal : public PortalBase {
public:
    bool IsStart = false;
    zx::Ref<zx::Object> FinishPoint;  ///< Where the car is drawn to.
    float finalScaleX = 0.25f, finalScaleY = 2;
    float TimeNeededForMoveUp = 1.5f;
    bool haveToMoveCamera = false;
    /// Progress of the move up over its time: (time 0..1, progress 0..1) keys.
    std::vector<zx::Vec2> MoveUpSpeed{{0, 0}, {0.5f, 0.35f}, {1, 1}};
    zx::Ref<zx::Animation> flag;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine MoveCar();
    zx::Routine PutInCenter();
    zx::Routine ShakeCar();
    zx::Routine MoveUp();
};

class StartPortal : public PortalBase {
public:
    void onEnable() override;
    void update() override;

    /// The race begins: the car drives out.
    void StartCars();

private:
    zx::Routine WaitForCar();
    zx::Routine MoveCar();
    zx::Routine MoveUp();
};

}  // namespace game
