// The scene of the nitro engine: the player's car is driven by the engine alone up a long road,
// and the nitro button burns the gauge, which pushes the car and raises its top speed; the gauge
// refills while the button rests.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animator;
class ProgressBar;
class Text;
}  // namespace zx

namespace game {

namespace Modules {
class Engine;
}

class NitroRunScene : public zx::Component {
public:
    zx::Ref<Modules::Engine> engine;
    /// The wheels the engine turns.
    std::vector<zx::Ref<zx::Body>> wheels;
    zx::Ref<zx::ProgressBar> gauge;
    /// The turbo flame, lit while the nitro burns.
    zx::Ref<zx::Animator> flame;
    zx::Ref<zx::Text> status, speed;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;
    void fixedUpdate() override;
    void update() override;

    /// The nitro button: held down burns, let go rests.
    void NitroDown() { held_ = true; }
    void NitroUp();

private:
    void onBurn(bool burning);
    bool held_ = false;
};

}  // namespace game
