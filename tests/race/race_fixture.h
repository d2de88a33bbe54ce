// An engine with the shipped assets and art, physics and the levels' scenes: what a test needs to
// load a race as the game does.
#pragma once

#include "platform/device/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "world/level/level_scene.h"

#include <gtest/gtest.h>

namespace game::testing {

struct RaceTest : ::testing::Test {
    RaceTest() {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        zx::PhysicsWorld::current();
        registerLevelScenes(engine);
    }

    zx::Engine engine;
};

}  // namespace game::testing
