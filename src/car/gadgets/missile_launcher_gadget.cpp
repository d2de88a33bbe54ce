/*
 * Hooks the gun's launcher callback so that each call plays the rocket sound and starts a routine
 * watching that target for a second. Watches run independently and may overlap.
 */
#include "car/gadgets/missile_launcher_gadget.h"

#include "car/guns/player_gun.h"
#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::MissileLauncherGadget, "MissileLauncherGadget", MissileLauncherGadget);

namespace game {

namespace {

constexpr float kRocketeerGoal = 25;  ///< Targets gone after a rocket.
constexpr float kWatchSeconds = 1;

}  // namespace

void MissileLauncherGadget::fields(zx::Fields& f) {
    f("gun", gun);
}

void MissileLauncherGadget::onEnable() {
    if (!gun) return;
    gun->LauncherGadgetCallback = [this](zx::Object& target) {
        Audio::PlayAsync("gfx_rocket_01_sn");
        start(watch(zx::Ref<zx::Object>(target)));
    };
}

zx::Routine MissileLauncherGadget::watch(zx::Ref<zx::Object> target) {
    float waited = 0;
    while (waited < kWatchSeconds) {
        co_await zx::nextFrame();
        waited += zx::engine().time().deltaTime();
    }
    // A target counts as gone when it is destroyed or merely switched off. What removed it is not
    // checked, and two watches on one target each add to the counter.
    if (!target || !target->activeInHierarchy())
        Progress::achievements().Rocketeer.IncreaseCounter(1, kRocketeerGoal);
}

}  // namespace game
