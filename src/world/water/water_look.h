// What feeds the water's shader: its wave and refraction settings scaled to the size of the
// water, and the picture of the screen behind it, grabbed by a second camera into a texture.
#pragma once

#include "platform/scene/component.h"

#include <string>

namespace zx {
class Camera;
}

namespace game {

class WaterShader;

/// Writes the water's look into its shader, scaled to the object, so that a stretched body of
/// water keeps round waves.
class TidewellMaterialScaler : public zx::Component {
public:
    std::string SortingLayerName = "Water";
    /// Writes the values once and switches off: the look of a body that never changes size.
    bool DisableInGame = true;
    bool UpdateEachFrame = true;
    float Transparency = 0.5f;
    float RefractionIntensity = 0.02f;
    float BumpMapTilling = 0.1f;
    float TextureTilling = 1;
    float WaveDensity = 1, WaveAmplitude = 0.2f, WaveSpeed = 0.5f, WaveEdgeSoftness = 0.7f;
    float WaveBlendLevel = 0.5f;
    float CurrentSpeed = -0.15f;
    bool DISABLE_WAVES = false, DISABLE_REFRACTION = false;

    void fields(zx::Fields& f) override;
    void awake() override;
    void update() override;
    /// Writes every value into the shader.
    void Apply();

private:
    zx::Ref<WaterShader> shader_;
};

/// Points the shader's "_GrabTex" at the grab camera's picture, so that the surface samples
/// exactly what lies behind it.
class TidewellGrabRenderTex : public zx::Component {
public:
    zx::Ref<zx::Camera> GrabCamera;  ///< The main camera when none is set.

    void fields(zx::Fields& f) override { f("GrabCamera", GrabCamera); }
    void awake() override;
    void lateUpdate() override;

private:
    zx::Camera* camera() const;
    zx::Ref<WaterShader> shader_;
};

/// Keeps the grab camera in step with the main camera and limits how often it draws.
class TidewellUpdateRenderTex : public zx::Component {
public:
    float MaxGrabsPerSecond = -1;  ///< 0: never; below 0: every frame.
    /// The main camera: its parent's camera, else the scene's main camera, whose place it takes.
    zx::Ref<zx::Camera> mainCamera;

    void fields(zx::Fields& f) override;
    void awake() override;
    void lateUpdate() override;

private:
    zx::Ref<zx::Camera> camera_;
    double lastGrab_ = -1e9;
    bool grabbing_ = false;  ///< On for one frame to draw a grab by hand.
};

}  // namespace game
