// An engine on one empty scene, for the race world's tests.
#pragma once

#include "platform/device/log.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace game::testing {

struct WorldTest : ::testing::Test {
    WorldTest() {
        zx::log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }
    zx::Scene& scene() { return *engine.scenes().active(); }
    zx::Engine engine;
};

}  // namespace game::testing
