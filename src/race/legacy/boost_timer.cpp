/*
 * Counts a bonus down on a bar while an overlay tints the world in the bonus's colour, and runs a
 * separate repeating clock for bombs. Init has to come before StartTimer, which otherwise only
 * logs a warning. StartTimer sets t and time and starts countDown, which lowers t each frame and
 * puts the old colour back at the end. Setting t to 0 from outside ends the count through that
 * same path.
 */
#include "race/legacy/boost_timer.h"

#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(GUIColorTint);
ZX_COMPONENT(BoostTimer);
ZX_COMPONENT(BombRecharger);

void GUIColorTint::fields(zx::Fields& f) {
    f("GameWorldColor", GameWorldColor);
}

void GUIColorTint::SetGameWorldColor(zx::Color a, zx::Color b, float t) {
    if (GameWorldColor) GameWorldColor->color = zx::lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

zx::Color GUIColorTint::getGameWorldColor() const {
    return GameWorldColor ? GameWorldColor->color : zx::Color{};
}

void BoostTimer::fields(zx::Fields& f) {
    f("Icons", Icons)("Timer", Timer)("Icon", Icon)("Tint", Tint)("t", t)("time", time);
}

void BoostTimer::Init(GUIColorTint& tint) {
    Tint = zx::Ref<GUIColorTint>(&tint);
    init = true;
}

void BoostTimer::StartTimer(float _time, const std::string& name) {
    if (!init) {
        zx::log::warn("BoostTimer Not inited");
        return;
    }
    number = 0;
    for (int i = 0; i < int(Icons.size()); ++i)
        if (Icons[size_t(i)].Name == name) {
            number = i;
            break;
        }
    time = _time;
    t = _time;
    // The colour is saved before the running count is stopped, and only when none runs; otherwise
    // the bonus's own tint would be saved and later put back as the normal colour.
    if (Tint && !counting_.running()) effectstart = Tint->getGameWorldColor();
    counting_.stop();
    counting_ = start(countDown());
}

void BoostTimer::onEnable() {
    // Back on screen with time left, the count goes on.
    if (init && t > 0 && !counting_.running()) counting_ = start(countDown());
}

zx::Routine BoostTimer::countDown() {
    const zx::Color effect =
        number < int(Icons.size()) ? Icons[size_t(number)].EffectColor : zx::Color{};
    // Equal colours at a share of 1 set the overlay outright, with no blend.
    if (Tint) Tint->SetGameWorldColor(effect, effect, 1);
    if (Icon && number < int(Icons.size())) Icon->sprite = Icons[size_t(number)].Ico;
    showBar(true);
    while (t > 0) {
        if (Timer) Timer->setValue(time > 0 ? t / time : 0);
        co_await zx::nextFrame();
        t -= engine().time().deltaTime();
    }
    t = 0;
    if (Tint) Tint->SetGameWorldColor(effectstart, effectstart, 1);
    showBar(false);
}

void BoostTimer::showBar(bool visible) {
    if (Timer) Timer->object().setActive(visible);
}

void BombRecharger::onEnable() {
    start(recharge());
}

zx::Routine BombRecharger::recharge() {
    for (;;) {
        // The wait comes first, so the first callback is a full period after the object is
        // enabled.
        co_await zx::realSeconds(kPeriod);
        if (!_anim) _anim = zx::Ref<zx::Animation>(object().get<zx::Animation>());
        if (_anim) _anim->play();
        if (callback) callback();
    }
}

}  // namespace game
