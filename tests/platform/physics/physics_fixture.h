// A running engine with an empty scene and helpers that build small physics worlds.
#pragma once

#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx::testing {

struct PhysicsTest : ::testing::Test {
    void SetUp() override {
        log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << "no errors are logged"; }

    Scene& scene() { return *engine.scenes().active(); }
    PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }

    /// A flat one-sided floor whose top is at y, from x0 to x1.
    Object& floor(float y = 0.0f, float x0 = -200.0f, float x1 = 200.0f) {
        Object& o = scene().create("Floor");
        o.add<EdgeCollider>().setPoints({{x0, y}, {x1, y}});
        return o;
    }

    Object& box(std::string name, Vec2 at, Vec2 size = Vec2(1.0f), Object* parent = nullptr) {
        Object& o = parent ? parent->addChild(std::move(name)) : scene().create(std::move(name));
        o.setPosition(at);
        o.add<Body>();
        o.add<BoxCollider>().setSize(size);
        return o;
    }

    /// Runs whole frames for that many seconds of game time.
    void run(double seconds) { engine.run(seconds); }

    Engine engine;
};

}  // namespace zx::testing
