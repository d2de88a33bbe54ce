// What tests of a live engine share: one empty scene to start from, the check that nothing logged
// an error, and finding the objects and components of the loaded scenes by their paths.
#pragma once

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zx::testing {

/// Loads an empty scene on the engine and runs its first frame.
inline void loadEmptyScene(Engine& engine) {
    engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
    engine.scenes().load("Empty");
    engine.frame();
}

/// An engine with one empty active scene, and no error logged by the end of the test.
struct SceneTest : ::testing::Test {
    SceneTest() {
        log::resetErrorCount();
        loadEmptyScene(engine);
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0); }
    Scene& scene() { return *engine.scenes().active(); }

    Engine engine;
};

/// Finds what the loaded scenes hold by path from a root ("Map/Viewport/Strip"), active or not;
/// a path that leads nowhere throws, so that the test fails there and says which.
struct SceneLookup {
    static Object& at(const std::string& path) {
        Object* o = Engine::current().scenes().find(path, true);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    static T& get(const std::string& path) {
        T* t = at(path).get<T>();
        if (!t) throw std::runtime_error("no component on " + path);
        return *t;
    }
};

}  // namespace zx::testing
