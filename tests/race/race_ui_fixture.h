// The real race screens loaded from their scene files, with pointers and keys, for the HUD and
// window tests.
#pragma once

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

struct RaceUiTest : ::testing::Test {
    /// Loads `scene` on an empty one, as a race loads its windows on top.
    void open(const std::string& scene) {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        input = &engine.system<zx::Input>();
        ui = &engine.system<zx::UiSystem>();
        input->setScreenSize(1280, 720);
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.scenes().load(scene, zx::LoadMode::Additive);
        engine.frame();
        engine.frame();
    }
    void TearDown() override { EXPECT_EQ(zx::log::errorCount(), 0); }

    /// An object by its path from a root, active or not.
    zx::Object& at(const std::string& path) {
        zx::Object* o = engine.scenes().find(path, true);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& get(const std::string& path) {
        T* t = at(path).get<T>();
        if (!t) throw std::runtime_error("no component on " + path);
        return *t;
    }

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
