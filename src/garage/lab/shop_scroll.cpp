#include "garage/lab/shop_scroll.h"

#include "car/weapons/bomb_logic.h"
#include "core/pool/pool.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <string>

namespace game {

ZX_COMPONENT(ShopScroll);

namespace {
constexpr int kBombKinds = 8;
}  // namespace

void ShopScroll::update() {
    const zx::Input* input = engine().findSystem<zx::Input>();
    if (!input) return;
    for (int number = 1; number <= kBombKinds; ++number)
        if (input->keyPressed(std::to_string(number))) Drop(number);
}

zx::Object* ShopScroll::Drop(int number) {
    if (!bombSpawn) return nullptr;
    // The bombs' templates are named as the car drops them: "bomb_01" to "bomb_08".
    zx::Object* bomb =
        engine().system<zx::Resources>().instantiate("bomb_0" + std::to_string(number));
    if (!bomb) return nullptr;
    if (bombFloor) bombFloor->setActive(true);
    bomb->setPosition(bombSpawn->position());
    bomb->setRotation(0.0f);
    bomb->setActive(true);
    // The blast's flashes and fragments come from the effect pool, which the garage makes only
    // when a bomb first needs it.
    Pool::instance().Init();
    return &BombLogic::instance().bomb(*bomb);
}

}  // namespace game
