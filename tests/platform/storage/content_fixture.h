// A throw-away assets folder for content tests, and components that scenes in it use.
#pragma once

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zx::testing {

/// A component with one field of each kind that content sets.
struct Probe : Component {
    float speed = 0;
    std::string label;
    std::string sprite;
    Color color;
    Vec2 offset{0.0f};
    Ref<Object> target;
    Ref<Probe> buddy;
    std::vector<int> numbers;
    int calls = 0;
    std::string lastArgument;

    void fields(Fields& f) override {
        f("speed", speed)("label", label)("sprite", sprite)("color", color)("offset", offset);
        f("target", target)("buddy", buddy)("numbers", numbers);
    }
    void handlers(Handlers& h) override {
        h("Ping", [this](const std::any& arg) {
            ++calls;
            if (auto* s = std::any_cast<std::string>(&arg)) lastArgument = *s;
        });
    }
};

/// Engine, resources pointed at a fresh folder, and the errors logged meanwhile.
struct ContentTest : ::testing::Test {
    ContentTest() {
        root = std::filesystem::path(::testing::TempDir()) /
               ("zx-content-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        resources().setRoot(root);
        sink = log::addSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ContentTest() override {
        log::removeSink(sink);
        std::filesystem::remove_all(root);
    }

    void write(const std::string& relative, const std::string& text) {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        resources().setRoot(root);  // forget the scanned folders
    }
    Resources& resources() { return engine.system<Resources>(); }
    /// Loads a scene through the scene manager, as the game does.
    Scene& open(const std::string& name) {
        engine.scenes().load(name);
        engine.frame();
        return *engine.scenes().active();
    }

    Engine engine;
    std::filesystem::path root;
    std::vector<std::string> errors;
    int sink = 0;
};

}  // namespace zx::testing
