// A scene with an offscreen display and the baked art, for drawing tests.
#pragma once

#include "platform/render/atlas_loader.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene_fixture.h"

namespace zx::testing {

struct RenderTest : SceneTest {
    RenderSystem& renders() { return engine.system<RenderSystem>(); }
    TextureStore& store() { return engine.system<TextureStore>(); }
    /// Opens the offscreen display (the tests run with SDL_VIDEODRIVER=offscreen).
    Display& display(int width = 640, int height = 360) {
        Display& d = engine.system<Display>();
        DisplayOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        d.open(options);
        return d;
    }
    Camera& camera(Vec2 at = {0, 0}, float size = 5.0f) {
        Object& o = scene().create("Camera");
        o.setPosition(at);
        auto& c = o.add<Camera>();
        c.orthographicSize = size;
        return c;
    }
};

}  // namespace zx::testing
