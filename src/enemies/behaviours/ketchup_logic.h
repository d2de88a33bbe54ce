// The rammer among the burrito cars: it trails the player's car, pushes it once, and bursts
// forward again after a random pause.
#pragma once

#include "enemies/behaviours/tailing_logic.h"

namespace game {

class KetchupLogic : public TailingLogic {
public:
    float OfsetY = 4;  ///< Vertical tolerance for starting to trail.
    zx::Ref<Car2DController> playerCar;
    bool fisrs = false;  ///< The pause timer of this StartFollows runs.
    float widthRay = 5;  ///< Length of the obstacle probe.
    bool etsCarPlayer = true;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    bool CheskObgect() override;
    void StartForvardConfig() override;
    void Forward();
    void Follows();
    void StartFollows();
    void Smooth() {}

protected:
    bool& countingArmed() override { return etsCarPlayer; }

private:
    zx::Routine Init();
};

}  // namespace game
