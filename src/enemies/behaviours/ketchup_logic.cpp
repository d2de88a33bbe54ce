/*
 * Steers by the gap to the player's car through a few stages, one handler a frame. Init() waits
 * for a car and enters StartFollows, which closes in and hands over to Follows once gap and height
 * fit; a timer started there calls burst(). An obstacle seen by CheskObgect() sends it to Forward
 * from any other stage.
 */
#include "enemies/behaviours/ketchup_logic.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <glm/geometric.hpp>

namespace game {

void KetchupLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("ofsset", ofsset)("OfsetY", OfsetY)("maxOffset", maxOffset)(
        "stage", stage)("Eat", Eat)("fisrs", fisrs)("PushCarCount", PushCarCount)(
        "widthRay", widthRay)("etsCarPlayer", etsCarPlayer);
}

void KetchupLogic::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    // Switched off mid-stage, its timers ended with it: it starts over, so that it bursts again.
    fisrs = false;
    etsCarPlayer = true;
    start(Init());
}

zx::Routine KetchupLogic::Init() {
    while (!player()) co_await zx::nextFrame();
    playerCar = zx::Ref<Car2DController>(*player());
    stage = Stage::StartFollows;
    subscribeMouth();
}

void KetchupLogic::StartForvardConfig() {
    stage = Stage::Forward;
    // Clearing fisrs lets the next StartFollows start a fresh timer.
    fisrs = false;
    etsCarPlayer = true;
    PushCarCount = 1;
}

bool KetchupLogic::CheskObgect() {
    if (stage == Stage::Forward || !aiController) return false;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    // Normalized, the direction is about (0.86, 0.51), so widthRay is a true length: 5 looks 4.3
    // units ahead and 2.6 up.
    const zx::Vec2 dir = glm::normalize(zx::Vec2(1.0f, 0.6f));
    if (!world.raycast(aiController->object().position(), dir, widthRay, world.mask({"Objects"})))
        return false;
    StartForvardConfig();
    return true;
}

void KetchupLogic::update() {
    if (!aiController || !aiController->Enabled()) return;
    CheskObgect();
    switch (stage) {
        case Stage::Forward:
            Forward();
            break;
        case Stage::Follows:
            Follows();
            break;
        case Stage::StartFollows:
            StartFollows();
            break;
        default:
            break;
    }
}

void KetchupLogic::Forward() {
    if (!player()) return;
    const float g = gap();
    if (g > 1 || g < -1)
        Move(1);
    else if (g > -1 && g < 1)
        Move(-1);
}

void KetchupLogic::StartFollows() {
    Car2DController* car = player();
    if (!car) return;
    // This method runs every frame of its stage; the flag keeps it from starting another timer
    // each time.
    if (!fisrs) {
        fisrs = true;
        start(Wait(engine().random().range(4.0f, 6.0f), [this] { burst(); }));
    }
    const float g = gap();
    // With ofsset 6 and maxOffset 2, a gap of 7 at a fitting height starts Follows, 9 calls
    // Move(1), 2 calls Move(-1), and 4 makes no Move call.
    if (g > ofsset && g < ofsset + maxOffset) {
        const float py = car->object().position().y, y = aiController->object().position().y;
        // With the right gap but the wrong height, it stays in this stage and makes no move this
        // frame.
        if (y > py - OfsetY && y < py + OfsetY) {
            Move(1);
            stage = Stage::Follows;
        }
    } else if (g > ofsset) {
        Move(1);
    } else if ((g > -1 && g < 1) || g < ofsset / 2) {
        Move(-1);
    }
}

void KetchupLogic::Follows() {
    if (!player()) return;
    if (gap() > 1.5f) {
        EngineModule().Break(false);
        Move(1);
    } else {
        EngineModule().Break(true);
    }
}

ZX_COMPONENT(KetchupLogic);

}  // namespace game
