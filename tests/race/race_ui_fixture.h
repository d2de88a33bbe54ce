// The real race screens loaded from their scene files, with pointers and keys, for the HUD and
// window tests.
#pragma once

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

struct RaceUiTest : ::testing::Test, zx::testing::SceneLookup {
    /// Loads `scene` on an empty one, as a race loads its windows on top.
    void open(const std::string& scene) {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        input = &engine.system<zx::Input>();
        ui = &engine.system<zx::UiSystem>();
        input->setScreenSize(1280, 720);
        zx::testing::loadEmptyScene(engine);
        engine.scenes().load(scene, zx::LoadMode::Additive);
        engine.frame();
        engine.frame();
    }
    void TearDown() override { EXPECT_EQ(zx::log::errorCount(), 0); }

    zx::Vec2 centre(const zx::Object& o) { return ui->screenRect(o)->center(); }
    void press(const zx::Object& o, int id = 1) {
        input->pointerDown(id, centre(o));
        engine.frame();
    }
    void lift(const zx::Object& o, int id = 1) {
        input->pointerUp(id, centre(o));
        engine.frame();
    }
    void tap(const zx::Object& o) {
        press(o);
        lift(o);
    }
    void key(const std::string& name) {
        input->keyDown(name);
        engine.frame();
        input->keyUp(name);
        engine.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    /// Runs frames until the condition holds or `limit` seconds of frames have passed.
    template <class Fn>
    double runUntil(Fn&& done, double limit = 10.0) {
        const double begun = engine.time().unscaledTime();
        while (!done() && engine.time().unscaledTime() - begun < limit) engine.frame();
        return engine.time().unscaledTime() - begun;
    }

    zx::Engine engine;
    zx::Input* input = nullptr;
    zx::UiSystem* ui = nullptr;
};

}  // namespace game::testing
