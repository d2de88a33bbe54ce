#include "car/eating/eat_sensor.h"

#include "core/audio/audio.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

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
    if (c.other) Eating(*c.other);
}

ZX_COMPONENT(EatSensor);

}  // namespace game
