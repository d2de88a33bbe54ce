#include "car/eating/eat_sensor.h"

#include "core/audio/audio.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

bool EatSensor::isPlayerCar(const zx::Object& o) {
    return o.tag() == "CarMain" || o.tag() == "CarMainChild";
}

void EatSensor::onTriggerEnter(const zx::Contact& c) {
    if (!c.other || !isPlayerCar(*c.other)) return;
    const zx::Object* parent = object().parent();
    if (!parent) return;
    // The bosses with tools in their mouths sound them as the player's car comes in.
    const std::string& name = parent->name();
    if (name.find("Driller") != std::string::npos) Audio::PlayAsync("drill", 0.08f);
    if (name.find("Saw") != std::string::npos) Audio::PlayAsync("saw_work", 0.08f);
    if (name.find("mineCar") != std::string::npos) Audio::PlayAsync("exp_bomb");
    if (name.find("bombCar") != std::string::npos) Audio::PlayAsync("exp_bomb");
}

void EatSensor::onTriggerStay(const zx::Contact& c) {
    if (!c.other) return;
    held_.push_back(c.other);
    if (!reporting_) start(report());
}

void EatSensor::onDisable() {
    Eating.clear();
    held_.clear();
    reporting_ = false;
}

namespace {

int depthOf(const zx::Object& o) {
    int depth = 0;
    for (const zx::Object* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

// The physics library lists the touching pairs in no useful order: a wheel that came into the
// mouth after its car's body would be listed, and bitten, first.
zx::Routine EatSensor::report() {
    reporting_ = true;
    co_await zx::nextPhysicsStep();
    reporting_ = false;
    std::vector<zx::Ref<zx::Object>> held = std::move(held_);
    held_.clear();
    std::erase_if(held, [](const zx::Ref<zx::Object>& o) { return !o; });
    std::stable_sort(held.begin(), held.end(),
                     [](const zx::Ref<zx::Object>& a, const zx::Ref<zx::Object>& b) {
                         return depthOf(*a) < depthOf(*b);
                     });
    for (const zx::Ref<zx::Object>& o : held)
        if (o && o->activeInHierarchy()) Eating(*o);
}

ZX_COMPONENT(EatSensor);

}  // namespace game
