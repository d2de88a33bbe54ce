// What the lab does with the shop's money events where the grid shop stands without the lab: a
// purchase redraws the shop's rubies read-out, and too few rubies open the rubies-and-fuel window.
#pragma once

#include "platform/scene/component.h"

namespace game {

class GridShopMoney : public zx::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    void notEnough(bool money);
    void redraw();
};

}  // namespace game
