// A scene with one canvas, input and the UI system, and helpers to build and tap elements.
#pragma once

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx::uitest {

/// Writes down every pointer notification its object hears.
struct PointerLog : Component {
    // Borrowed list that receives the entries; while it is null, notifications are dropped.
    std::vector<std::string>* out = nullptr;
    std::string name;
    // Entries read like "A.down", so one list can hold several objects in the order they were
    // notified.
    void note(const char* what) {
        if (out) out->push_back(name + "." + what);
    }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
};

// gtest builds a new fixture for each test, so engine, scene and canvas start afresh every time.
struct UiFixture : ::testing::Test {
    void SetUp() override {
        // The error count lives outside the fixture; without the reset, errors of an earlier test
        // would fail this one in TearDown.
        log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
        engine.scenes().load("Empty");
        // Runs after the load and before makeCanvas, which dereferences the active scene.
        engine.frame();
        input = &engine.system<Input>();
        ui = &engine.system<UiSystem>();
        setScreen(1280, 720);
        canvas = &makeCanvas("Canvas", 0);
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0); }

    void setScreen(int w, int h) { input->setScreenSize(w, h); }

    Canvas& makeCanvas(const std::string& name, int sortOrder) {
        Object& o = engine.scenes().active()->create(name);
        Canvas& c = o.add<Canvas>();
        c.sortOrder = sortOrder;
        return c;
    }
    /// An element with an image, anchored at a point of its parent.
    Object& element(Object& parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size) {
        Object& o = parent.addChild(name);
        RectTransform& rt = o.add<RectTransform>();
        // Equal anchors make sizeDelta the full size. A test can move one of them afterwards to
        // stretch the element.
        rt.anchorMin = rt.anchorMax = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        o.add<Image>();
        return o;
    }
    // All logs made here write to the fixture's one event list.
    PointerLog& logOn(Object& o, const std::string& name) {
        PointerLog& l = o.add<PointerLog>();
        l.out = &events;
        l.name = name;
        return l;
    }
    // In screen pixels, as the pointer calls expect. The object must have a screen rectangle,
    // since the optional is dereferenced unchecked.
    Vec2 centre(const Object& o) { return ui->screenRect(o)->center(); }
    // Press and release get a frame each, so the UI handles them one after the other.
    void tap(Vec2 p, int id = 1) {
        input->pointerDown(id, p);
        engine.frame();
        input->pointerUp(id, p);
        engine.frame();
    }

    Engine engine;
    // This and the next two pointers are borrowed from the engine and null until SetUp has run.
    Input* input = nullptr;
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

}  // namespace zx::uitest
