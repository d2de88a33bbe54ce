// An engine with one empty active scene, and no error logged by the end of the test.
#pragma once

#include "platform/device/log.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace zx::test {

struct WorldFixture : ::testing::Test {
    void SetUp() override {
        log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0); }
    Scene& scene() { return *engine.scenes().active(); }

    Engine engine;
};

}  // namespace zx::test
