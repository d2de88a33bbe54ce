/*
 * Moves the gate to height zero, plays a clip and then reports through the callback.
 */
#include "race/windows/gate_way.h"

#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "race/windows/window_clips.h"

namespace game {

ZX_COMPONENT(GateWay);

void GateWay::fields(zx::Fields& f) {
    f("anim", anim)("SHOW", SHOW)("HIDE", HIDE);
}

void GateWay::Show(std::function<void()> callback) {
    start(run(SHOW, std::move(callback)));
}

void GateWay::Hide(std::function<void()> callback) {
    start(run(SHOW, std::move(callback)));
}

// Both arguments are taken by value, since the routine still needs them after the caller has
// returned. An empty callback is allowed.
zx::Routine GateWay::run(std::string clip, std::function<void()> callback) {
    object().setLocalPosition({object().localPosition().x, 0.0f});
    co_await windows::playAndWait(anim.get(), clip);
    if (callback) callback();
}

}  // namespace game
