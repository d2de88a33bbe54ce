/*
 * Runs a countdown as three coroutines. StartTimer picks the icon and starts timer, which flashes
 * Shadows for one frame and then starts fillUp and fillDown side by side. fillUp counts the shared
 * t down and hides the icon at the end, so setting t to 0 ends it early; fillDown keeps a clock of
 * its own.
 */
#include "race/hud/ui_boost_timer.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace game {

ZX_COMPONENT(UIBoostTimer);

void UIBoostTimer::fields(zx::Fields& f) {
    f("Icons", Icons)("Shadows", Shadows)("init", init)("t", t)("time", time)("number", number)(
        "effectstart", effectstart);
}

void UIBoostTimer::StartTimer(float _time, const std::string& name) {
    // A bonus that follows straight on from another takes the timer over: the old countdown
    // would otherwise run on beside the new one and use up its time twice as fast.
    stopAllRoutines();
    for (const TimerSettings& icon : Icons)
        if (icon.obj) icon.obj->setActive(false);
    number = 0;
    for (int i = 0; i < int(Icons.size()); ++i)
        if (Icons[size_t(i)].Name == name) {
            number = i;
            break;
        }
    t = time = _time;
    start(timer());
}

zx::Routine UIBoostTimer::timer() {
    // With no icons at all number is still 0, and this return keeps it from indexing an empty
    // list.
    if (number >= int(Icons.size())) co_return;
    const TimerSettings& icon = Icons[size_t(number)];
    if (icon.obj) icon.obj->setActive(true);
    if (Shadows) {
        Shadows->color = icon.EffectColor;
        Shadows->object().setActive(true);
        co_await zx::nextFrame();
        if (Shadows) Shadows->object().setActive(false);
    }
    start(fillUp());
    start(fillDown());
}

zx::Routine UIBoostTimer::fillUp() {
    // A copy, since the routine lives over many frames in which Icons could change.
    const TimerSettings icon = Icons[size_t(number)];
    if (icon.ImgUP) icon.ImgUP->object().setActive(true);
    while (t > 0) {
        // With 7.5 of 10 seconds left this fill is 0.75. The loop runs while t is above 0, which
        // also keeps a time of 0 out of the division.
        if (icon.ImgUP) icon.ImgUP->fillAmount = t / time;
        t -= engine().time().deltaTime();
        co_await zx::nextFrame();
    }
    if (icon.ImgUP) icon.ImgUP->object().setActive(false);
    if (icon.obj) icon.obj->setActive(false);
}

zx::Routine UIBoostTimer::fillDown() {
    const TimerSettings icon = Icons[size_t(number)];
    if (icon.ImgDOWN) icon.ImgDOWN->object().setActive(true);
    for (float j = 0.001f; j < time; j += engine().time().deltaTime()) {
        if (icon.ImgDOWN) icon.ImgDOWN->fillAmount = j / time;
        co_await zx::nextFrame();
    }
    if (icon.ImgDOWN) icon.ImgDOWN->object().setActive(false);
}

}  // namespace game
