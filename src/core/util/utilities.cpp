/*
 * Runs timed routines on one helper component, created on demand, and starts animations that
 * ignore the pause. Static callers reach the helper through instance(), while awake() and
 * onDestroy() keep its pointer current.
 */
#include "core/util/utilities.h"

#include "platform/anim/animation.h"
#include "platform/scene/engine.h"

#include <memory>
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::Utilities, "Utilities", Utilities);

namespace game {

Utilities& Utilities::instance() {
    if (!instance_) {
        zx::Scene* scene = zx::engine().scenes().active();
        zx::Object& o = scene ? scene->create("_utilities")
                              : zx::engine().scenes().persistent().create("_utilities");
        // awake() sets instance_, so it must have run by the time add returns, or the dereference
        // below would hit null.
        o.add<Utilities>();
    }
    return *instance_;
}

void Utilities::awake() {
    instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void Utilities::onDestroy() {
    // The check keeps a dying helper from clearing the pointer to another one.
    if (instance_ == this) instance_ = nullptr;
}

zx::Routine Utilities::waitReal(double time) {
    // Checked once a frame, so the wait ends on the first frame at or past the time; zero or less
    // ends without waiting.
    const double start = zx::engine().time().unscaledTime();
    while (zx::engine().time().unscaledTime() - start < time) co_await zx::nextFrame();
}

zx::Routine Utilities::afterTime(double time, std::function<void()> action) {
    co_await zx::seconds(time);
    action();
}

zx::RoutineRef Utilities::WaitForRealSeconds(float time) {
    return instance().start(waitReal(time));
}

void Utilities::RunActor(zx::Animation* animation, bool isForward, std::function<void()> callBack) {
    if (!animation) return;
    animation->realTime = true;
    if (callBack) {
        // Once: the handler takes itself off when the playback ends.
        auto id = std::make_shared<int>(0);
        *id = animation->ended.add(
            [animation, id, callBack = std::move(callBack)](const std::string&) {
                animation->ended.remove(*id);
                callBack();
            },
            animation);
    }
    animation->play({}, isForward ? zx::PlayDirection::Forward : zx::PlayDirection::Backward);
}

void Utilities::RunActor(const std::vector<zx::Animation*>& animations, bool isForward,
                         std::function<void()> callBack) {
    // Each player gets its own copy of the callback, so three players run it three times.
    for (zx::Animation* a : animations) RunActor(a, isForward, callBack);
}

void Utilities::RunAfterTime(float time, std::function<void()> action) {
    start(afterTime(time, std::move(action)));
}

}  // namespace game
