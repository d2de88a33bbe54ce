/*
 * Drives the image's colour from a coroutine that Run starts, either from onStart or through the
 * handler named "Run". The phases follow one another in fade, and paint does the blending for both
 * directions.
 */
#include "world/scene/alpha_actor.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace game {

void AlphaActor::fields(zx::Fields& f) {
    f("target", target)("startAutomaticaly", startAutomaticaly)("startColor", startColor)(
        "finishColor", finishColor)("startDelay", startDelay)("inTime", inTime)(
        "stayTime", stayTime)("outTime", outTime)("callback", callback);
}

void AlphaActor::handlers(zx::Handlers& h) {
    h("Run", [this] { Run(); });
}

void AlphaActor::onStart() {
    if (startAutomaticaly) Run();
}

void AlphaActor::Run() {
    // The scale belongs to the whole engine, and nothing in this class sets it back afterwards.
    zx::engine().time().setTimeScale(1);
    start(fade());
}

void AlphaActor::paint(const zx::Color& from, const zx::Color& to, float share) {
    // The last frame usually overshoots, for example 1.01 of 1 second; the clamp makes it end
    // exactly on the target colour.
    if (target) target->color = zx::lerp(from, to, std::clamp(share, 0.0f, 1.0f));
}

zx::Routine AlphaActor::fade() {
    co_await zx::seconds(startDelay);
    // With inTime at 0 the loop is skipped, so nothing is divided by zero and finishColor is not
    // painted.
    for (float t = 0; t < inTime;) {
        t += zx::engine().time().deltaTime();
        paint(startColor, finishColor, t / inTime);
        co_await zx::nextFrame();
    }
    co_await zx::seconds(stayTime);
    if (outTime >= 0) {
        for (float t = 0; t < outTime;) {
            t += zx::engine().time().deltaTime();
            paint(finishColor, startColor, t / outTime);
            co_await zx::nextFrame();
        }
    }
    for (const auto& call : callback) call.invoke();
}

ZX_COMPONENT(AlphaActor);

}  // namespace game
