/*
 * Turns the settings of a body of water into values for the WaterShader on the same object, and
 * runs the camera that takes the picture behind it. Wave, tiling and drift settings are corrected
 * for the object's scale and written at start or each frame. In lateUpdate the water's rectangle
 * is located inside the grab camera's view, so that the shader shows just that part of the
 * picture. The grab camera is aligned with the main camera and switched on for the frames it
 * should draw.
 */
#include "world/water/water_look.h"

#include "platform/device/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/water/water_shader.h"

#include <cmath>

namespace game {

ZX_COMPONENT(TidewellMaterialScaler);
ZX_COMPONENT(TidewellGrabRenderTex);
ZX_COMPONENT(TidewellUpdateRenderTex);

namespace {

constexpr float kNever = 1e-6f;  ///< A grab rate this close to 0 switches the grabs off.

}  // namespace

void TidewellMaterialScaler::fields(zx::Fields& f) {
    f("SortingLayerName", SortingLayerName)("DisableInGame", DisableInGame)(
        "UpdateEachFrame", UpdateEachFrame)("Transparency", Transparency)(
        "RefractionIntensity", RefractionIntensity)("BumpMapTilling", BumpMapTilling)(
        "TextureTilling", TextureTilling)("WaveDensity", WaveDensity)(
        "WaveAmplitude", WaveAmplitude)("WaveSpeed", WaveSpeed)(
        "WaveEdgeSoftness", WaveEdgeSoftness)("WaveBlendLevel", WaveBlendLevel)(
        "CurrentSpeed", CurrentSpeed)("DISABLE_WAVES", DISABLE_WAVES)("DISABLE_REFRACTION",
                                                                      DISABLE_REFRACTION);
}

void TidewellMaterialScaler::awake() {
    shader_ = zx::Ref<WaterShader>(object().get<WaterShader>());
    if (!shader_) {
        zx::log::warn("{}: no water shader to scale", object().path());
        return;
    }
    for (auto* mesh : {shader_->surface.get(), shader_->behind.get()})
        if (mesh) mesh->sortingLayer = SortingLayerName;
    Apply();
    // Apply has just run, so the shader keeps those values once updates stop; a later change of
    // scale or of a field needs a direct call to Apply.
    if (DisableInGame)
        setEnabled(false);
    else
        zx::log::warn(
            "Material is updated each frame (check DisableInGame to increase performance)");
}

void TidewellMaterialScaler::update() {
    if (UpdateEachFrame) Apply();
}

void TidewellMaterialScaler::Apply() {
    if (!shader_) return;
    const zx::Vec2 s = object().lossyScale();
    // Both scales are divisors below; with either at 0 the shader keeps its earlier values.
    if (s.x == 0 || s.y == 0) return;
    WaterShader& m = *shader_;
    m.color.a = Transparency;
    m.setFloat("_Intensity", RefractionIntensity);
    // At scale (10, 2) a density of 1 becomes 10 waves a local unit, still 1 a world unit, and an
    // amplitude of 0.2 becomes 0.1, still 0.2 in the world.
    m.setVector("_Wave", {s.x * WaveDensity, WaveAmplitude / s.y, WaveSpeed, WaveEdgeSoftness});
    m.setFloat("_Level", WaveBlendLevel);
    m.setFloat("_Current", CurrentSpeed / s.x);
    m.setTextureScale("_MainTex", {s.y * TextureTilling, s.x / s.y});
    m.setTextureScale("_Refraction", {s.x * BumpMapTilling, s.y * BumpMapTilling});
    if (m.isKeywordEnabled("DISABLE_WAVES") != DISABLE_WAVES)
        m.setKeyword("DISABLE_WAVES", DISABLE_WAVES);
    if (m.isKeywordEnabled("DISABLE_REFRACTION") != DISABLE_REFRACTION)
        m.setKeyword("DISABLE_REFRACTION", DISABLE_REFRACTION);
}

zx::Camera* TidewellGrabRenderTex::camera() const {
    return GrabCamera ? GrabCamera.get() : zx::Camera::main();
}

void TidewellGrabRenderTex::awake() {
    shader_ = zx::Ref<WaterShader>(object().get<WaterShader>());
    if (!GrabCamera || GrabCamera->targetTexture.empty())
        zx::log::warn("Attach the camera with the render texture");
}

void TidewellGrabRenderTex::lateUpdate() {
    zx::Camera* cam = camera();
    if (!shader_ || !cam || cam->targetTexture.empty() || cam->targetHeight <= 0) return;
    // Until the camera has drawn its first grab there is no picture to show.
    if (!engine().system<zx::TextureStore>().texture(cam->targetTexture)) return;
    // The view's lower and upper left corners in the world.
    const zx::Rect view = cam->worldBounds();
    const zx::Vec2 a0 = view.min, a1{view.min.x, view.max.y};
    const float h = std::abs(a1.y - a0.y);
    if (h <= 0) return;
    // The width follows from the target's pixel shape: a view 10 high drawn into 200 by 100 pixels
    // counts as 20 wide.
    const float w = h * float(cam->targetWidth) / float(cam->targetHeight);
    const zx::Vec2 s = object().lossyScale();
    // This is the corner of a unit square centred on the object, so the surface has to span -0.5
    // to 0.5 in local units.
    const zx::Vec2 c = object().toWorld({-0.5f, -0.5f});
    shader_->setTexture("_GrabTex", cam->targetTexture);
    // In a 20 by 10 view, water of 5 by 2 whose corner lies 4 right of and 1 above the view's
    // corner gets scale (0.25, 0.2) and offset (0.2, 0.1).
    shader_->setTextureScale("_GrabTex", {s.x / w, s.y / h});
    shader_->setTextureOffset("_GrabTex", {(c.x - a0.x) / w, (c.y - a0.y) / h});
}

void TidewellUpdateRenderTex::fields(zx::Fields& f) {
    f("MaxGrabsPerSecond", MaxGrabsPerSecond)("mainCamera", mainCamera);
}

void TidewellUpdateRenderTex::awake() {
    camera_ = zx::Ref<zx::Camera>(object().get<zx::Camera>());
    if (!mainCamera && object().parent())
        mainCamera = zx::Ref<zx::Camera>(object().parent()->get<zx::Camera>());
}

void TidewellUpdateRenderTex::lateUpdate() {
    if (!camera_) return;
    if (std::abs(MaxGrabsPerSecond) < kNever) {
        camera_->setEnabled(false);
        return;
    }
    zx::Camera* main = mainCamera ? mainCamera.get() : zx::Camera::main();
    // Without this the camera could be told to follow itself; it then keeps its own place and
    // size.
    if (main == camera_.get()) main = nullptr;
    if (main) {
        camera_->orthographicSize = main->orthographicSize;
        // A child of the main camera already moves with it, so its position is copied just when
        // the two are not parent and child.
        if (&main->object() != object().parent()) object().setPosition(main->object().position());
        object().setRotation(0);
    }
    if (MaxGrabsPerSecond < 0) {
        camera_->setEnabled(true);
        return;
    }
    // Drawn by hand: on for the one frame a grab is due, off again the next.
    const double now = engine().time().unscaledTime();
    // A grab frame is followed by a frame off even if the next grab is due, so at 60 frames a
    // second a limit of 60 gives at most 30 grabs.
    grabbing_ = !grabbing_ && now - lastGrab_ >= 1.0 / MaxGrabsPerSecond;
    if (grabbing_) lastGrab_ = now;
    camera_->setEnabled(grabbing_);
}

}  // namespace game
