/*
 * Each frame the view reads the controller's Sleep flag and either holds the enemy still or, once
 * the flag has cleared, sets it going again. The qwe flag joins the two paths: showing sleep sets
 * it and waking clears it, so one sleep is followed by one waking. The contact parts work through
 * the controller they refer to: one clears the flag, which the view sees at its next update, and
 * the other calls Death directly.
 */
#include "enemies/behaviours/sleep.h"

#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "car/modules/power_module.h"
#include "core/ui/animation_loops.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/car_jaw_logic.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

namespace game {

namespace {

bool playerTouched(const zx::Contact& c) {
    // A contact may come without another object, so the pointer is tested before it is
    // dereferenced.
    return c.other && EatSensor::isPlayerCar(*c.other);
}

}  // namespace

void Sleep::fields(zx::Fields& f) {
    f("carControler", carControler)("Zzzz", Zzzz)("ZzzzJaw", ZzzzJaw)("sleep", sleep)(
        "CloseEye", CloseEye)("skriptOff", skriptOff)("off", off)("qwe", qwe);
}

void Sleep::update() {
    if (!carControler) return;
    if (carControler->Sleep)
        showSleep();
    else if (qwe)
        wakeUp();
}

void Sleep::showSleep() {
    for (auto& loop : skriptOff)
        if (loop) loop->setEnabled(false);
    for (auto& jaw : off)
        if (jaw) jaw->setEnabled(false);
    // Held every frame: whatever switched the engine on, a sleeper does not drive. An engine
    // that is switched off keeps its last drive, so that drive is ended first.
    Car2DEngineModuleBase& engine = carControler->EngineModule();
    if (engine.moduleEnabled()) engine.Move(0.0f);
    engine.setModuleEnabled(false);
    // Nor does it fire its turbo; waking switches the modules on again.
    Car2DTurboModule& turbo = carControler->TurboModule();
    if (turbo.moduleEnabled()) {
        // The turbo is told to stop while its module is still enabled. The check above lets later
        // frames of the same sleep skip both calls.
        turbo.UsePower(false);
        turbo.setModuleEnabled(false);
    }
    for (auto& eye : CloseEye)
        if (eye) eye->setActive(true);
    if (sleep) sleep->setActive(true);
    // Asking first lets a running clip play on instead of being started anew every frame.
    if (Zzzz && !Zzzz->isPlaying(kSleepClip)) Zzzz->play(kSleepClip);
    qwe = true;
}

void Sleep::wakeUp() {
    if (Zzzz) Zzzz->stop();
    for (auto& loop : skriptOff) {
        if (!loop) continue;
        loop->setEnabled(true);
        if (ZzzzJaw) start(wakeClips(ZzzzJaw));
    }
    for (auto& jaw : off) {
        if (!jaw) continue;
        jaw->setEnabled(true);
        if (ZzzzJaw) ZzzzJaw->stop();
    }
    for (auto& eye : CloseEye)
        if (eye) eye->setActive(false);
    carControler->setEnabled(true);
    if (sleep) sleep->setActive(false);
    qwe = false;
}

zx::Routine Sleep::wakeClips(zx::Ref<zx::Animation> jaw) {
    // The loop walks a copy of the clip names, so it does not depend on the player's own list
    // staying unchanged while play runs.
    for (const std::string& clip : std::vector<std::string>(jaw->clips))
        if (clip == "miniBOS_04_jaw_sleep" || clip == "sleep_2") jaw->play(clip);
    co_await zx::nextFrame();
}

void SleepOffSleep::fields(zx::Fields& f) {
    f("controler", controler);
}

void SleepOffSleep::onCollisionEnter(const zx::Contact& c) {
    if (controler && playerTouched(c)) controler->Sleep = false;
}

void SleepOffSleep::onTriggerEnter(const zx::Contact& c) {
    onCollisionEnter(c);
}

void StopAndDie::fields(zx::Fields& f) {
    f("controler", controler);
}

void StopAndDie::onCollisionEnter(const zx::Contact& c) {
    // StopAndDie here is the controller's flag, not this class; a touch while it is clear does
    // nothing.
    if (controler && controler->StopAndDie && playerTouched(c)) controler->Death(true);
}

void StopAndDie::onTriggerEnter(const zx::Contact& c) {
    onCollisionEnter(c);
}

ZX_COMPONENT(Sleep);
ZX_COMPONENT(SleepOffSleep);
ZX_COMPONENT(StopAndDie);

}  // namespace game
