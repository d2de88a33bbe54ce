// The debug panel's frame-rate read-out: the current and the average rate in a small window that
// can be dragged anywhere, tinted green, yellow or red by the rate.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <string>

namespace game {

class HUDFPS : public zx::Component {
public:
    zx::Rect startRect{{10, 40}, {85, 90}};
    bool updateColor = true;
    bool allowDrag = true;
    /// Seconds of game time between updates.
    float frequency = 0.5f;
    /// Decimals of the current rate, 0 to 10.
    int nbDecimal = 1;
    float accum = 0;
    int frames = 0;
    int iFPStotal = 0;
    zx::Color color;
    std::string sFPS, sFPSavr;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// The tint of a rate: green from 50, yellow above 30, red at 30 and below.
    static zx::Color rateColor(float fps);
    /// One update of the read-out from what was counted since the last.
    void measure();

private:
    zx::Routine measuring();
    void draw();
    int updates_ = 0;
    int pass_ = 0;
};

}  // namespace game
