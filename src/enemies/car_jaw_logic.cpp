/*
 * Runs a looping idle routine that plays a random clip after each random wait, and answers the
 * controller's OnEat event with a chew that interrupts it. Enabling subscribes and starts the
 * loop; disabling takes both back.
 */
#include "enemies/car_jaw_logic.h"

#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void CarJawLogic::fields(zx::Fields& f) {
    f("jawAnim", jawAnim)("carController", carController)("idleAnimNames", idleAnimNames)(
        "chewAnimName", chewAnimName)("minDelay", minDelay)("maxDelay", maxDelay);
}

void CarJawLogic::onEnable() {
    if (!jawAnim) jawAnim = object().get<zx::Animation>();
    if (!carController) carController = object().getInParent<Car2DAIController>();
    if (carController) carController->OnEat.add(this, &CarJawLogic::OnEatAct);
    idle_ = start(idle());
}

void CarJawLogic::onDisable() {
    if (carController) carController->OnEat.remove(this, &CarJawLogic::OnEatAct);
    idle_.stop();
}

void CarJawLogic::OnEatAct() {
    start(chew());
}

zx::Routine CarJawLogic::idle() {
    while (true) {
        co_await zx::seconds(engine().random().range(minDelay, maxDelay));
        // Both skips lead back to the wait above, so a jaw without clips does not spin, and an
        // idle move never cuts into a running chew.
        if (!jawAnim || idleAnimNames.empty()) continue;
        if (!chewAnimName.empty() && jawAnim->isPlaying(chewAnimName)) continue;
        const int pick = engine().random().range(0, int(idleAnimNames.size()));
        jawAnim->play(idleAnimNames[size_t(pick)]);
    }
}

zx::Routine CarJawLogic::chew() {
    if (jawAnim) {
        // The stop comes even when no chew clip is named; a bite then just ends the idle move.
        jawAnim->stop();
        if (!chewAnimName.empty()) jawAnim->play(chewAnimName);
    }
    co_await zx::nextFrame();
}

ZX_COMPONENT(CarJawLogic);

}  // namespace game
