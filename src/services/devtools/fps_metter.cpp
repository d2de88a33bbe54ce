/*
 * Counts frames in a routine and shows the result through an immediate-mode pass that lives only
 * while the component is enabled. Enabling, Show(true) and a press on the button all go through
 * FPS, which clears the totals and restarts the routine.
 */
#include "services/devtools/fps_metter.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/ui/immediate_gui.h"

#include <fmt/format.h>

namespace game {

FPSMetter& FPSMetter::instance() {
    // This relies on add running awake at once, as awake is what sets instance_.
    if (!instance_) zx::engine().scenes().persistent().create(objectName).add<FPSMetter>();
    return *instance_;
}

void FPSMetter::awake() {
    instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void FPSMetter::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void FPSMetter::Show(bool active) {
    object().setActive(active);
    if (active) FPS();
}

void FPSMetter::FPS() {
    // Stopping first keeps a single measuring loop, however often the count is restarted.
    stopAllRoutines();
    FramesPerSec = FramesPerLev = 0;
    updates_ = 0;
    total_ = 0;
    if (object().activeInHierarchy()) start(measuring());
}

void FPSMetter::Destroy() {
    object().destroy();
}

void FPSMetter::onEnable() {
    pass_ = engine().system<zx::ImmediateGui>().add([this] { draw(); });
    FPS();
}

void FPSMetter::onDisable() {
    if (auto* gui = engine().findSystem<zx::ImmediateGui>()) gui->remove(pass_);
    pass_ = 0;
}

zx::Routine FPSMetter::measuring() {
    while (true) {
        double sum = 0;
        int frames = 0;
        const double startedAt = engine().time().unscaledTime();
        while (sum < kPeriod) {
            co_await zx::nextFrame();
            sum += engine().time().deltaTime();
            ++frames;
        }
        // The period ends by game time but the rate uses real time: at half speed 0.5 game seconds
        // last one real second, and 60 frames still read 60.
        const double real = engine().time().unscaledTime() - startedAt;
        FramesPerSec = real > 0 ? int(zx::roundHalfEven(frames / real)) : 0;
        total_ += FramesPerSec;
        ++updates_;
        // Whole-number division drops the fraction: periods of 60 and 55 average 57.
        FramesPerLev = int(total_ / updates_);
    }
}

void FPSMetter::draw() {
    zx::gui::beginArea({{0, 30}, {100, 130}}, false);
    if (zx::gui::button(fmt::format("{} / {}", FramesPerSec, FramesPerLev), {100, 100}, 24)) FPS();
    zx::gui::endArea();
}

ZX_COMPONENT(FPSMetter);

}  // namespace game
