// Turns the loading overlay's emblem in real time, so that it moves while the game is paused.
#pragma once

#include "platform/scene/component.h"

namespace game {

class LoaderSpin : public zx::Component {
public:
    float degreesPerSecond = 240;

    void fields(zx::Fields& f) override { f("degreesPerSecond", degreesPerSecond); }
    void update() override;
};

}  // namespace game
