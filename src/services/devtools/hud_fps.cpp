/*
 * Each update adds one frame's rate to a running sum, and a routine turns that sum into the
 * displayed texts and tint every frequency seconds. The drawing pass only reads these results, so
 * the numbers stay steady between two measurements.
 */
#include "services/devtools/hud_fps.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/immediate_gui.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void HUDFPS::fields(zx::Fields& f) {
    f("updateColor", updateColor)("allowDrag", allowDrag)("frequency", frequency)(
        "nbDecimal", nbDecimal)("color", color);
}

void HUDFPS::onStart() {
    start(measuring());
}

void HUDFPS::onEnable() {
    pass_ = engine().system<zx::ImmediateGui>().add([this] { draw(); });
}

void HUDFPS::onDisable() {
    if (auto* gui = engine().findSystem<zx::ImmediateGui>()) gui->remove(pass_);
    pass_ = 0;
}

void HUDFPS::update() {
    accum += engine().time().timeScale() / engine().time().unscaledDeltaTime();
    ++frames;
}

zx::Color HUDFPS::rateColor(float fps) {
    if (fps >= 50) return {0, 1, 0, 1};
    if (fps > 30) return {1, 0.9216f, 0.0157f, 1};
    return {1, 0, 0, 1};
}

// Whole parts alone enter the running average, and the opening 0 counts as a reading: 0, 60.7 and
// 60.2 give 120 / 3 = 40.
void HUDFPS::measure() {
    // The first update comes before any frame was counted: it reads 0, not 0 / 0.
    const float fps = frames > 0 ? accum / float(frames) : 0.0f;
    iFPStotal += zx::truncSaturate(fps);
    ++updates_;
    // The clamp matters because fmt throws on a negative precision.
    sFPS = fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, 10));
    sFPSavr = fmt::format("{}", iFPStotal / updates_);
    color = rateColor(fps);
    accum = 0;
    frames = 0;
}

zx::Routine HUDFPS::measuring() {
    while (true) {
        measure();
        co_await zx::seconds(frequency);
    }
}

void HUDFPS::draw() {
    const float h = float(engine().system<zx::Input>().screenHeight());
    zx::gui::setColor(updateColor ? color : zx::Color{});
    // The size follows the screen height: 1080 gives a window of 216 by 108 and text of size 36.
    zx::Rect window{startRect.min, startRect.min + zx::Vec2(h / 5, h / 10)};
    zx::gui::beginWindow(0, window, allowDrag);
    // Storing the corner back keeps a dragged window where it was left.
    startRect = {window.min, window.min + startRect.size()};
    zx::gui::label({{0, 0}, startRect.size()}, sFPS + " FPS\n" + sFPSavr + " AVR",
                   float(int(h / 30)));
    zx::gui::endWindow();
}

ZX_COMPONENT(HUDFPS);

}  // namespace game
