// A pit or abyss in a level: the camera lets go of the player's car where it went over the edge,
// and a moment later the race ends as a death. After a revive it arms itself again.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class MarkerDeath : public zx::Component {
public:
    float timeToDeath = 2;          ///< Seconds from the car's entry to the end of the race.
    bool haveToMoveCamera = false;  ///< Drift the camera on and break the car up.
    float moveTime = 1;             ///< Seconds of the drift.
    zx::Vec2 moveVector{1, 0};      ///< Drift velocity, units a second.
    bool wasActivated = false;
    int chek = 0;
    int counter = 0;  ///< Frames counted after a revive.

    void fields(zx::Fields& f) override {
        f("timeToDeath", timeToDeath)("haveToMoveCamera", haveToMoveCamera)("moveTime", moveTime)(
            "moveVector", moveVector)("wasActivated", wasActivated)("chek", chek)("counter",
                                                                                  counter);
    }
    void onTriggerEnter(const zx::Contact& contact) override;
    void update() override;

private:
    /// Arms every fired marker again once 60 frames have passed since the revive.
    void rearmAfterRevive();
    zx::Routine WaitForCarToDie();
    zx::Routine MoveCamera(zx::Ref<zx::Object> mock);
};

}  // namespace game
