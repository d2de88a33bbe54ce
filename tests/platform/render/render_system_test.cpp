// Drawing the world: cameras, culling, sorting, screenshots.
#include "render_fixture.h"

#include "platform/render/image_file.h"
#include "platform/render/sprite_renderer.h"

#include <filesystem>
#include <functional>

namespace zx::testing {
namespace {

TEST_F(RenderTest, ScreenshotOfTheCarHasItsSizeAndItsPixels) {
    Display& d = display(640, 360);
    ASSERT_GT(loadBakedArt(store()), 0);
    // The size is half the view's height, so 4 units fill 360 pixels and one unit is 90 pixels.
    Camera& cam = camera({0, 0}, 2.0f);
    cam.background = Color::rgba(0x8f, 0xd8, 0xff);
    Object& car = scene().create("Car");
    // Listed from back to front. The order rises with each part, so the turbo gets 0, the body 4
    // and the wheels after them 5 and 6.
    const char* parts[] = {"turbo", "gun", "mouth", "jaw", "body"};
    int order = 0;
    for (const char* part : parts) {
        auto& s = car.addChild(part).add<SpriteRenderer>();
        s.sprite = std::string("car/") + part;
        s.sortingOrder = order++;
    }
    for (auto [name, x, y] :
         {std::tuple{"wheel_rear", -0.83f, -0.54f}, std::tuple{"wheel_front", 0.61f, -0.62f}}) {
        Object& wheel = car.addChild(name);
        wheel.setLocalPosition({x, y});
        auto& s = wheel.add<SpriteRenderer>();
        s.sprite = std::string("car/") + name;
        s.sortingOrder = order++;
    }
    engine.frame();

    const auto path = (std::filesystem::temp_directory_path() / "zorbix-render-car.png").string();
    ASSERT_TRUE(renders().screenshot(path));
    auto shot = readImage(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(glm::ivec2(shot->width, shot->height), d.pixelSize());
    int ink = 0, sky = 0;
    for (uint32_t px : shot->pixels) {
        // The bytes of a pixel lie in memory as red, green, blue and alpha, so they are read one
        // by one and not by shifting the integer.
        const auto* p = reinterpret_cast<const uint8_t*>(&px);
        // Both counts need an exact match. Pixels blended along an edge fall into neither, which
        // is why the limits below are loose.
        if (p[0] == 0x8f && p[1] == 0xd8 && p[2] == 0xff) ++sky;
        if (p[0] == 0x2a && p[1] == 0x15 && p[2] == 0x35) ++ink;
    }
    EXPECT_GT(sky, 640 * 360 / 4);  // the background shows around the car
    EXPECT_GT(ink, 500);            // and the car's outline is drawn
}

}  // namespace
}  // namespace zx::testing

namespace zx::testing {
namespace {

/// A plain white texture of 40 x 20 pixels registered as sprite "test/box".
const SpriteFrame& boxSprite(TextureStore& store, glm::vec4 border = glm::vec4(0.0f)) {
    // The list must hold width times height pixels, here 800, all opaque white so that a
    // renderer's colour shows unaltered.
    Texture& t = store.create("box", 40, 20, std::vector<uint32_t>(size_t(40) * 20, 0xffffffffu));
    SpriteFrame f;
    f.name = "test/box";
    f.texture = &t;
    f.size = {40, 20};
    // At 10 pixels a unit the box is 4 x 2 units in the world.
    f.pixelsPerUnit = 10;
    f.border = border;
    store.addSprite(f);
    // Returns the store's own entry and not the local f, which ends with this function.
    return *store.sprite("test/box");
}

SpriteRenderer& boxAt(Scene& scene, const char* name, Vec2 at, const char* layer = "Default",
                      int order = 0) {
    Object& o = scene.create(name);
    o.setPosition(at);
    auto& s = o.add<SpriteRenderer>();
    // The sprite is given by name, so the tests call boxSprite() to register it before anything is
    // listed or drawn.
    s.sprite = "test/box";
    s.sortingLayer = layer;
    s.sortingOrder = order;
    return s;
}

// Keeps the order of the list, so a test can check the sorting by comparing names.
std::vector<std::string> names(const std::vector<Renderer*>& renderers) {
    std::vector<std::string> out;
    for (auto* r : renderers) out.push_back(r->object().name());
    return out;
}

TEST_F(RenderTest, ABakedPageIsReadWhenDrawnAndLetGoWhenIdle) {
    Display& d = display(64, 36);
    ASSERT_GT(loadBakedArt(store()), 0);
    Camera& cam = camera({0, 0}, 2.0f);
    Object& car = scene().create("Car");
    car.add<SpriteRenderer>().sprite = "car/body";
    // Looking up the page through its sprite does not read its pixels, as the next check shows.
    const Texture& page = *store().sprite("car/body")->texture;
    EXPECT_FALSE(page.pixelsHeld());  // nothing is read before it is drawn
    renders().drawEachFrame = true;

    engine.frame();
    EXPECT_TRUE(d.holds(page));
    EXPECT_FALSE(page.pixelsHeld());  // the display's copy is the only one

    // Idle is counted in frames drawn: the sky changes, so each frame is drawn.
    car.setActive(false);
    // Runs 60 frames past the idle limit, so the test does not depend on the exact frame in which
    // the page is let go.
    for (uint64_t i = 0; i < Display::kIdleFrames + 60; ++i) {
        // The red value wraps round after 255, but it still differs from the frame before, which
        // is all that is needed for the frame to be drawn.
        cam.background = Color::rgba(uint8_t(i), 0, 0);
        engine.frame();
    }
    EXPECT_FALSE(d.holds(page));

    car.setActive(true);
    engine.frame();
    EXPECT_TRUE(d.holds(page));
    renders().drawEachFrame = false;
}

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItsPictureChangesOrIsAskedFor) {
    display(64, 36);
    // The sprite hands its texture out as const, but a step below has to call update() on it.
    Texture& box = const_cast<Texture&>(*boxSprite(store()).texture);
    Camera& cam = camera({0, 0}, 2.0f);
    SpriteRenderer& sprite = boxAt(scene(), "box", {0, 0});
    renders().drawEachFrame = true;
    engine.frame();
    const uint64_t first = renders().presentedFrames();
    EXPECT_EQ(first, 1u);

    // Each change runs just before one engine frame, and drawn tells whether that frame must be
    // presented.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The steps build on one another and must stay in this order, since each is compared with the
    // picture the earlier ones left.
    const std::vector<Step> steps{
        {"nothing changed", [] {}, false},
        {"an object moved",
         [&] {
             sprite.object().setPosition({0.5f, 0});
         },
         true},
        {"the sky's colour", [&] { cam.background = Color::rgba(1, 2, 3); }, true},
        {"a texture's pixels", [&] { box.update(40, 20, std::vector<uint32_t>(800, 0xff0000ffu)); },
         true},
        {"a redraw asked for", [&] { renders().redraw(); }, true},
        {"the frame held back",
         [&] {
             // The move changes the picture while drawing is held back. The next step moves
             // nothing, so its frame is drawn only if this change is still remembered.
             sprite.object().setPosition({1, 0});
             renders().drawThisFrame = false;
         },
         false},
        {"the held frame when due", [&] { renders().drawThisFrame = true; }, true},
        {"nothing again", [] {}, false},
    };
    for (const Step& step : steps) {
        const uint64_t before = renders().presentedFrames();
        step.change();
        engine.frame();
        // Checks the difference and not the total, so a failing step does not make the later ones
        // fail with it.
        EXPECT_EQ(renders().presentedFrames() - before, step.drawn ? 1u : 0u) << step.what;
    }
    renders().drawEachFrame = false;
}

TEST_F(RenderTest, ASmallChangeIsDrawnOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
    Display& d = display(320, 180);
    boxSprite(store());
    Camera& cam = camera({0, 0}, 5.0f);
    cam.background = Color::rgba(30, 60, 90);
    SpriteRenderer& left = boxAt(scene(), "left", {-5, 2});
    left.color = Color::rgba(255, 0, 0);
    SpriteRenderer& middle = boxAt(scene(), "middle", {0, 0});
    // Half clear, so the result depends on what lies beneath. Leaving out the box below, or
    // blending this one twice over old pixels, would change the colours.
    middle.color = Color::rgba(0, 255, 0, 128);
    boxAt(scene(), "right", {5, -2}).color = Color::rgba(0, 0, 255);
    renders().drawEachFrame = true;
    engine.frame();
    EXPECT_EQ(renders().screenCopy(), nullptr) << "the first frame is drawn whole";

    // The left box moves under the half-clear middle one; then it changes colour.
    for (const auto& change :
         std::vector<std::function<void()>>{[&] {
                                                // The box moves from x -5 to -1, so both the place
                                                // it left and the place it enters, partly under the
                                                // middle box, have to be drawn again.
                                                left.object().setPosition({-1, 0.5f});
                                            },
                                            [&] { left.color = Color::rgba(255, 255, 0); }}) {
        change();
        engine.frame();
        // A copy exists only after a frame drawn in part; after one drawn whole it is null, as the
        // checks before and after this loop show.
        ASSERT_NE(renders().screenCopy(), nullptr);
        // readPixels() reads the current target, so the copy is made the target first. The target
        // is reset before capture(), which is to read the screen.
        d.setTarget(renders().screenCopy());
        const std::vector<uint32_t> drawn = d.readPixels();
        d.setTarget(nullptr);
        glm::ivec2 size;
        // capture() draws the picture anew, so equal pixels mean that the partial drawing left no
        // trace of the old frame.
        EXPECT_EQ(drawn, renders().capture(size));
    }

    cam.background = Color::rgba(90, 60, 30);
    engine.frame();
    EXPECT_EQ(renders().screenCopy(), nullptr) << "a new sky changes the whole screen";
    renders().drawEachFrame = false;
}

TEST_F(RenderTest, SortsByLayerThenOrderThenListingAndCullsByMaskAndBounds) {
    boxSprite(store());
    Camera& cam = camera();
    // Clears bit 5 alone, so the camera sees all layers but that one.
    cam.cullingMask = ~(1 << 5);
    // Created first and with order 0, yet it comes last: the layer decides before the order, even
    // against Ground's order 5.
    boxAt(scene(), "particles", {0, 0}, "Particles");
    boxAt(scene(), "ground", {1, 0}, "Ground", 5);
    boxAt(scene(), "default-late", {0, 1}, "Default", 2);
    // Ties with "default-early" on layer and order. It comes first because it was created first.
    boxAt(scene(), "unknown-layer", {0, 2}, "NoSuchLayer", 1);  // sorts as Default
    boxAt(scene(), "default-early", {0, -1}, "Default", 1);
    // The view is 10 units tall and about 17.8 wide round the origin, so a box at x 100 is culled
    // by its bounds.
    boxAt(scene(), "far-away", {100, 0});
    boxAt(scene(), "hidden-layer", {0, 0}).object().setLayer(5);
    boxAt(scene(), "switched-off", {0, 0}).setEnabled(false);
    // Has the same layer and order as "ground" but is created later, so it follows it in spite of
    // its name.
    boxAt(scene(), "ground-first", {2, 0}, "Ground", 5);

    EXPECT_EQ(names(renders().visibleTo(cam)),
              (std::vector<std::string>{"unknown-layer", "default-early", "default-late", "ground",
                                        "ground-first", "particles"}));
    cam.cullingMask = 1 << 5;
    EXPECT_EQ(names(renders().visibleTo(cam)), (std::vector<std::string>{"hidden-layer"}));
    // All mask bits are set, so after the move to x 100 only the bounds decide, and the boxes near
    // the origin drop out.
    cam.cullingMask = -1;
    cam.object().setPosition({100, 0});
    EXPECT_EQ(names(renders().visibleTo(cam)), (std::vector<std::string>{"far-away"}));
}

/// A renderer with callbacks of its own, which do not call up to the base.
struct Blinker : SpriteRenderer {
    void onEnable() override {}
    void onDisable() override {}
};

TEST_F(RenderTest, RenderersAreListedWhileActiveWhateverTheirOwnCallbacksDo) {
    boxSprite(store());
    Camera& cam = camera();
    Object& o = scene().create("blinker");
    auto& b = o.add<Blinker>();
    b.sprite = "test/box";
    // Blinker's empty onEnable() hides the base's, so a listing made there would miss this
    // renderer.
    EXPECT_EQ(names(renders().visibleTo(cam)), (std::vector<std::string>{"blinker"}));
    o.setActive(false);
    EXPECT_TRUE(renders().visibleTo(cam).empty());
    o.setActive(true);
    // The object is active again by now, so here the component's own switch alone takes it off the
    // list.
    b.setEnabled(false);
    EXPECT_TRUE(renders().visibleTo(cam).empty());
    b.destroy();
    engine.frame();
    EXPECT_TRUE(renders().visibleTo(cam).empty());
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndTheMainOneIsTagged) {
    Camera& back = camera();
    Camera& front = camera();
    back.depth = -1;
    front.depth = 3;
    EXPECT_EQ(renders().cameras(), (std::vector<Camera*>{&back, &front}));
    // Neither camera is tagged yet, and the main one is the first in depth order.
    EXPECT_EQ(Camera::main(), &back);
    // The tag outweighs the depth: front becomes the main camera although it is drawn last.
    front.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &front);
    front.setEnabled(false);
    EXPECT_EQ(renders().cameras(), (std::vector<Camera*>{&back}));

    // A main camera replaced within one frame: the new one is the main at once.
    back.object().setTag("MainCamera");
    Camera& replacement = camera();
    replacement.object().setTag("MainCamera");
    // No frame runs between destroy() and main(), so the destroyed camera must be passed over at
    // once though it still has the tag. The front camera is tagged too, but disabled.
    back.object().destroy();
    EXPECT_EQ(Camera::main(), &replacement);
}

TEST_F(RenderTest, CameraMapsWorldToPixelsAndBack) {
    Camera& cam = camera({10, 2}, 5.0f);  // 10 units tall on 720 pixels: 72 pixels a unit
    // The test opens no display, and the camera still reports this size; the numbers below rest on
    // it.
    EXPECT_EQ(cam.outputSize(), glm::ivec2(1280, 720));
    const Vec2 centre = cam.worldToScreen({10, 2});
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    // One unit right and up is 72 pixels each way: 640 + 72 = 712 and 360 - 72 = 288.
    const Vec2 upRight = cam.worldToScreen({11, 3});
    EXPECT_NEAR(upRight.x, 712, 1e-3);
    EXPECT_NEAR(upRight.y, 288, 1e-3);  // y grows downwards on the screen
    // This is the bottom left corner of the output: half the view's width left of x 10, and 5
    // units below y 2.
    const Vec2 back = cam.screenToWorld({0, 720});
    EXPECT_NEAR(back.x, 10 - 5 * 1280.0f / 720.0f, 1e-3);
    EXPECT_NEAR(back.y, -3, 1e-3);
}

TEST_F(RenderTest, BatchesSplitOnTextureBlendAndClipAndBatchesOutsideTheClipAreSkipped) {
    Display& d = display(320, 180);
    Texture& a = store().create("a", 2, 2, std::vector<uint32_t>(4, 0xffffffffu));
    Texture& b = store().create("b", 2, 2, std::vector<uint32_t>(4, 0xff0000ffu));
    const Color w;
    const Vertex q[4] = {
        {{0, 0}, w, {0, 0}}, {{10, 0}, w, {1, 0}}, {{10, 10}, w, {1, 1}}, {{0, 10}, w, {0, 1}}};
    DrawList list;
    list.addQuad(&a, BlendMode::Alpha, q);
    list.addQuad(&a, BlendMode::Alpha, q);  // joins the first
    list.addQuad(&b, BlendMode::Alpha, q);
    list.addQuad(&b, BlendMode::Additive, q);
    list.pushClip({{0, 0}, {5, 5}});
    list.addQuad(&b, BlendMode::Additive, q);
    list.pushClip({{20, 20}, {30, 30}});  // meets nothing of the outer clip
    list.addQuad(&b, BlendMode::Additive, q);
    list.popClip();
    list.popClip();
    // Matches the third batch in texture, blend and lack of clip, but a quad joins only the batch
    // just before it, so it starts a sixth.
    list.addQuad(&b, BlendMode::Additive, q);
    ASSERT_EQ(list.batches().size(), 6u);
    // Two quads of two triangles each make 12 indices, which shows that the second joined the
    // first.
    EXPECT_EQ(list.batches()[0].indexCount, 12);
    EXPECT_FALSE(list.batches()[2].clip.has_value());
    ASSERT_TRUE(list.batches()[3].clip.has_value());

    d.present();
    d.draw(list, Affine{});
    EXPECT_EQ(d.drawCalls(), 5);  // the empty clip draws nothing
    Affine far;
    far.t = {1000, 1000};
    // Moved by 1000 pixels, each quad lies far outside the 320 x 180 limit, so the count stays as
    // it was.
    d.draw(list, far, Rect{{0, 0}, {320, 180}});
    EXPECT_EQ(d.drawCalls(), 5);  // batches moved off the limit are not drawn at all
    // Quads reach to 10 and so meet the limit that starts at 8, which gives four calls. The batch
    // clipped to 5 does not, and the one with the empty clip is skipped again.
    d.draw(list, Affine{}, Rect{{8, 8}, {320, 180}});
    EXPECT_EQ(d.drawCalls(), 5 + 4);  // nor one clipped to a corner outside the limit
}

TEST_F(RenderTest, RenderTargetCameraDrawsIntoItsTexture) {
    Display& d = display(160, 90);
    boxSprite(store());
    Camera& cam = camera();
    cam.targetTexture = "minimap";
    cam.targetWidth = 64;
    cam.targetHeight = 32;
    cam.background = Color::rgba(255, 0, 0);
    engine.frame();
    // The test never creates this texture. Drawing the frame puts it in the store under the name
    // the camera was given.
    const Texture* t = store().texture("minimap");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(glm::ivec2(t->width(), t->height()), glm::ivec2(64, 32));
    EXPECT_TRUE(t->gpu);
    // The camera's size now follows its target and not the 160 x 90 display.
    EXPECT_EQ(cam.outputSize(), glm::ivec2(64, 32));
    (void)d;
}

TEST_F(RenderTest, OverlaysDrawInOrderInScreenPixelsAndCanBeRemoved) {
    display(100, 50);
    std::vector<int> calls;
    // Added first but called second: the overlays run by rising order, not in the order they were
    // added.
    const int late = renders().addOverlay(10, [&](DrawList&) { calls.push_back(10); });
    renders().addOverlay(-5, [&](DrawList& list) {
        calls.push_back(-5);
        const Color g = Color::rgba(0, 255, 0);
        const Vertex q[4] = {
            {{0, 0}, g, {0, 0}}, {{50, 0}, g, {0, 0}}, {{50, 50}, g, {0, 0}}, {{0, 50}, g, {0, 0}}};
        // Without a texture the quad is filled with its vertex colour, here green over x 0 to 50
        // of the 100 pixel wide screen.
        list.addQuad(nullptr, BlendMode::Alpha, q);
    });
    glm::ivec2 size;
    // No camera is made in this test, so the pixels come from the overlays.
    const auto pixels = renders().capture(size);
    EXPECT_EQ(calls, (std::vector<int>{-5, 10}));
    ASSERT_EQ(size, glm::ivec2(100, 50));
    // Rows lie one after another: row 25 of a 100 pixel wide image starts at 2500, and 10 is the
    // column. Byte 1 is green.
    const auto* left = reinterpret_cast<const uint8_t*>(&pixels[25 * 100 + 10]);
    const auto* right = reinterpret_cast<const uint8_t*>(&pixels[25 * 100 + 90]);
    EXPECT_EQ(left[1], 255);  // the left half, top-left origin
    EXPECT_EQ(right[1], 0);
    renders().removeOverlay(late);
    // Emptied so that the calls from the first capture do not count in the last check.
    calls.clear();
    renders().capture(size);
    EXPECT_EQ(calls, (std::vector<int>{-5}));
}

}  // namespace
}  // namespace zx::testing
