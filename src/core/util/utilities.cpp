#include "core/util/utilities.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::Utilities, "Utilities", Utilities);

namespace game {

Utilities& Utilities::instance() {
    if (!instance_) {
        zx::Scene* scene = zx::engine().scenes().active();
        zx::Object& o = scene ? scene->create("_utilities")
                              : zx::engine().scenes().persistent().create("_utilities");
        o.add<Utilities>();
    }
    return *instance_;
}

void Utilities::awake() {
    instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void Utilities::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

zx::Routine Utilities::waitReal(double time) {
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

void Utilities::RunAfterTime(float time, std::function<void()> action) {
    start(afterTime(time, std::move(action)));
}

}  // namespace game
