// The scene of the dormant car parts: the player's car drives with the ghost recorder running,
// the recording is kept after a few seconds, and the ghost car then replays it over the road; a
// part relay on the car counts its knocks.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <cstdint>
#include <vector>

namespace zx {
class FollowCamera;
class Text;
}  // namespace zx

namespace game {

class CarComponentDamage;
class Car2DGhostModuleBase;

class GhostRunScene : public zx::Component {
public:
    /// Seconds recorded before the track is kept.
    static constexpr float kRecordSeconds = 6.0f;
    static constexpr const char* kRecordName = "ghost_run_0";

    zx::Ref<zx::Object> car, ghost;
    std::vector<zx::Ref<zx::Object>> ghostWheels;
    zx::Ref<Car2DGhostModuleBase> recorder, player;
    /// The relay on the car's body.
    zx::Ref<CarComponentDamage> relay;
    zx::Ref<zx::Text> status, knocks;
    /// Turned to the ghost once it drives.
    zx::Ref<zx::FollowCamera> camera;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;
    void update() override;

    void Replay();

private:
    void onKnock(uint8_t part, float amount);
    int knocks_ = 0;
    float recorded_ = 0;
    bool replaying_ = false;
};

}  // namespace game
