// The wreck of the player's car: shows the debris pieces that match the parts the car carried
// and hands them to the debris burst where the car died.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class Car2DController;

class PlayerCarScrapPicker : public zx::Component {
public:
    zx::Ref<zx::Object> SharedScraps;
    std::vector<zx::Ref<zx::Object>> Chassies, Guns, Turbos, Engines;
    zx::Ref<zx::Object> Magnet, Recharger, Refiller, Ram;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// The pieces picked the last time the wreck showed.
    const std::vector<zx::Object*>& pieces() const { return pieces_; }

private:
    Car2DController* playerCar();
    void join(zx::Object& part);
    void pick(std::vector<zx::Ref<zx::Object>>& list, int index);

    std::vector<zx::Object*> pieces_;
};

}  // namespace game
