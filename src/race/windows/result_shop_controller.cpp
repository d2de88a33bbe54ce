/*
 * Hands the screen from the race results to the garage and back, and takes a debug capture of the
 * screen. The swap is a pair of calls that set the same four scene parts in opposite ways, each
 * tested first because a reference may be empty. The capture is a routine spread over frames:
 * picture file, pixels in memory, texture, then sprite. A step that fails ends it early and leaves
 * the sprite of an earlier capture as it was.
 */
#include "race/windows/result_shop_controller.h"

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/image_file.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/data_folder.h"
#include "race/windows/gate_way.h"
#include "race/windows/result_view.h"

#include <chrono>
#include <filesystem>

namespace game {

ZX_COMPONENT(ResultShopController);

namespace {

constexpr const char* kScreenshot = "SCREEN";
constexpr int kCaptureFrames = 5;  ///< Frames given to the file before it is read back.

/// Seconds since the last call, for the stages of the screenshot.
class Stopwatch {
public:
    // The first lap counts from construction and each later one from the lap before, so the log
    // gives the length of separate stages, not a running total.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

void ResultShopController::fields(zx::Fields& f) {
    f("imageObj", imageObj)("labRoot", labRoot)("resultView", resultView)("gateWay", gateWay);
}

void ResultShopController::update() {
    const zx::Input* input = engine().findSystem<zx::Input>();
    const zx::Camera* camera = zx::Camera::main();
    if (!input || !camera || !input->keyPressed("G")) return;
    const glm::ivec2 screen = camera->outputSize();
    start(SaveAndUse(screen.x, screen.y));
}

zx::Routine ResultShopController::SaveAndUse(int width, int height) {
    const std::string name = std::string(kScreenshot) + ".png";
    const std::filesystem::path path = zx::dataFolder() / name;
    Stopwatch watch;
    if (!engine().system<zx::RenderSystem>().screenshot(path.string())) co_return;
    zx::log::info("Screenshot path : {}", name);
    zx::log::info("Screenshot captured : {}", watch.lap());
    for (int i = 0; i < kCaptureFrames; ++i) co_await zx::nextFrame();
    zx::log::info("Wait For Capture : {}", watch.lap());

    zx::log::info("PATH = {}", path.string());
    // With an error code, a file that is still absent ends the routine instead of throwing.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) co_return;
    zx::log::info("Screenshot size in bytes{}", bytes);
    std::optional<zx::PixelImage> image = zx::readImage(path.string());
    if (!image) co_return;
    zx::log::info("Read All Bytes : {}", watch.lap());

    // The picture is opaque: it stands for the screen.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0xff000000u);
    zx::log::info("Texture Creation : {}", watch.lap());
    // Copies only the area both pictures share; the rest keeps the opaque black of the fill. Each
    // side is indexed by its own width: with a target 100 wide and a file 120 wide, pixel (5, 2)
    // goes from index 245 to index 205.
    for (int y = 0; y < height && y < image->height; ++y)
        for (int x = 0; x < width && x < image->width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                image->pixels[size_t(y) * size_t(image->width) + size_t(x)] | 0xff000000u;
    zx::log::info("Texture filling : {}", watch.lap());

    zx::TextureStore& textures = engine().system<zx::TextureStore>();
    // A second capture uses the same name, so the texture of the first is released before its
    // successor is created.
    if (const zx::Texture* old = textures.texture(kScreenshot)) textures.release(*old);
    const zx::Texture& texture = textures.create(kScreenshot, width, height, std::move(pixels));
    zx::SpriteFrame frame;
    frame.name = kScreenshot;
    frame.texture = &texture;
    frame.size = {float(width), float(height)};
    textures.addSprite(frame);
    // Looked up in the store, because the local frame ends with the routine and the member must
    // outlive it.
    sprite = textures.sprite(kScreenshot);
    zx::log::info("Sprite Creation : {}", watch.lap());
}

void ResultShopController::OpenShop() {
    if (labRoot) labRoot->setActive(true);
    if (gateWay) gateWay->object().setActive(false);
    if (resultView) resultView->Hide();
    if (imageObj) imageObj->setActive(false);
    // Game time runs at normal speed in the garage, whatever scale the race left; CloseShop does
    // not put the old scale back.
    engine().time().setTimeScale(1.0f);
}

void ResultShopController::CloseShop() {
    if (gateWay) gateWay->object().setActive(true);
    if (labRoot) labRoot->setActive(false);
    if (resultView) resultView->Show();
    if (imageObj) imageObj->setActive(true);
}

}  // namespace game
