/*
 * Feeds the nitro button into the engine and shows the result. The button only sets held_;
 * fixedUpdate turns it into NOS calls on the physics step, and update reads the gauge back for the
 * display. The flame follows the engine's burn event, not the button.
 */
#include "car/legacy/nitro_run_scene.h"

#include "car/legacy/nitro_engine.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"

#include <cmath>
#include <string>

namespace game {

ZX_COMPONENT(NitroRunScene);

void NitroRunScene::fields(zx::Fields& f) {
    f("engine", engine)("wheels", wheels)("gauge", gauge)("flame", flame)("status", status)("speed",
                                                                                            speed);
}

void NitroRunScene::handlers(zx::Handlers& h) {
    h("NitroDown", [this] { NitroDown(); })("NitroUp", [this] { NitroUp(); });
}

void NitroRunScene::onStart() {
    if (!engine) return;
    engine->Init(wheels);
    engine->setModuleEnabled(true);
    // An emptied gauge takes a fresh press once it has refilled.
    engine->OnNOSUsingCallback = [this](float direction) {
        // The engine reports 0 on an empty gauge as well as on release, so clearing held_ here
        // ends the burn until the button is pressed again.
        if (direction == 0 && held_) held_ = false;
    };
    engine->OnNOSUsingEvent.add(this, &NitroRunScene::onBurn);
}

void NitroRunScene::fixedUpdate() {
    if (!engine) return;
    engine->Move(1);
    if (held_) engine->NOS(1);
}

// Letting go must reach the engine as well as the flag.
void NitroRunScene::NitroUp() {
    held_ = false;
    // Once held_ is false fixedUpdate makes no more NOS calls, so this last one is what ends the
    // burn and puts the flame out.
    if (engine) engine->NOS(0);
}

void NitroRunScene::onBurn(bool burning) {
    if (flame) flame->setBool("UseTurbo", burning);
}

void NitroRunScene::update() {
    if (!engine) return;
    const Barrel& nos = engine->gauge();
    if (gauge && nos.MaxValue > 0) gauge->setValue(nos.Value() / nos.MaxValue);
    if (status) {
        // Burning is tested first, because the gauge is usually below full then too.
        if (engine->isTurbo)
            status->text = "Nitro burning";
        else if (nos.Value() <= 0)
            status->text = "Nitro empty: refilling";
        else if (nos.Value() < nos.MaxValue)
            status->text = "Refilling: hold NITRO to burn";
        else
            status->text = "Nitro full: hold NITRO to burn";
    }
    // The wheels' spin in turns a second.
    if (speed) speed->text = std::to_string(int(std::lround(engine->Speed / 360.0f)));
}

}  // namespace game
