// The flash of the pickups under one object: when one of them is taken, a burst of sparks goes
// off where it was. The sparks belong to this object, which stays shown while its pickups go.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace zx {
class ParticleSystem;
}

namespace game {

class CollectibleItem;

class PickupFlash : public zx::Component {
public:
    zx::Ref<zx::ParticleSystem> flash;
    int count = 14;  ///< Sparks of one flash.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    struct Watched {
        zx::Ref<CollectibleItem> item;
        bool taken = false;
    };
    std::vector<Watched> watched_;
};

}  // namespace game
