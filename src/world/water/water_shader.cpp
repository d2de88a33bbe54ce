/*
 * Animates the water's two meshes on the processor from settings kept in this component. The
 * setters store values under shader-style names, and lateUpdate reads them all, so a write shows
 * at the next lateUpdate. Each frame first checks for a new shape and keeps its undisturbed
 * vertices, then computes colours and waves from that copy, so that waves do not add up from frame
 * to frame. The mesh behind takes over the moved vertices and gets bent texture coordinates of its
 * own.
 */
#include "world/water/water_shader.h"

#include "platform/device/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(WaterShader);

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kTopTolerance = 1e-3f;  ///< Local units within which a vertex counts as the top.

}  // namespace

void WaterShader::fields(zx::Fields& f) {
    f("surface", surface)("behind", behind)("color", color)("intensity", intensity)(
        "waveDensity", wave.x)("waveAmplitude", wave.y)("waveSpeed", wave.z)(
        "waveEdgeSoftness", wave.w)("level", level)("current", current)("mainTex", mainTex)(
        "refraction", refraction)("grabTex", grabTex)("disableWaves", disableWaves)(
        "disableRefraction", disableRefraction);
}

// Returns a pointer into this component, or null for an unknown name, which the texture setters
// pass over silently while setFloat and setVector warn.
WaterShader::TextureSlot* WaterShader::slot(std::string_view name) {
    if (name == "_MainTex") return &mainTex;
    if (name == "_Refraction") return &refraction;
    if (name == "_GrabTex") return &grabTex;
    return nullptr;
}

void WaterShader::setFloat(std::string_view name, float value) {
    if (name == "_Intensity")
        intensity = value;
    else if (name == "_Level")
        level = value;
    else if (name == "_Current")
        current = value;
    else
        zx::log::warn("{}: the water shader has no value {}", object().path(), name);
}

void WaterShader::setVector(std::string_view name, glm::vec4 value) {
    if (name == "_Wave")
        wave = value;
    else
        zx::log::warn("{}: the water shader has no vector {}", object().path(), name);
}

void WaterShader::setTexture(std::string_view name, const std::string& texture) {
    if (TextureSlot* s = slot(name)) s->texture = texture;
}

void WaterShader::setTextureScale(std::string_view name, zx::Vec2 scale) {
    if (TextureSlot* s = slot(name)) s->scale = scale;
}

void WaterShader::setTextureOffset(std::string_view name, zx::Vec2 offset) {
    if (TextureSlot* s = slot(name)) s->offset = offset;
}

void WaterShader::setKeyword(std::string_view name, bool on) {
    if (name == "DISABLE_WAVES")
        disableWaves = on;
    else if (name == "DISABLE_REFRACTION")
        disableRefraction = on;
}

bool WaterShader::isKeywordEnabled(std::string_view name) const {
    if (name == "DISABLE_WAVES") return disableWaves;
    if (name == "DISABLE_REFRACTION") return disableRefraction;
    return false;
}

void WaterShader::takeShape() {
    // The waves rewrite the vertex positions, so a new shape is told by its triangle list and
    // vertex count instead.
    if (surface->triangles == restTriangles_ && surface->vertices.size() == rest_.size()) return;
    // This copy has to be taken before lateUpdate moves the new vertices, or a wave would be
    // frozen into the resting shape.
    rest_ = surface->vertices;
    restTriangles_ = surface->triangles;
    if (behind) behind->setMesh(rest_, surface->uvs, restTriangles_);
}

void WaterShader::lateUpdate() {
    // takeShape uses the surface unchecked, and rest_.front() below needs at least one vertex.
    if (!surface || surface->vertices.empty()) return;
    takeShape();
    const float t = float(engine().time().time());
    float top = rest_.front().y, bottom = top;
    for (zx::Vec2 v : rest_) {
        top = std::max(top, v.y);
        bottom = std::min(bottom, v.y);
    }
    // The lower limit keeps the division by depth valid for a flat shape.
    const float depth = std::max(top - bottom, kTopTolerance);

    // The tint: its texture drifts with the current, darker toward the bed, softer at the top.
    if (!mainTex.texture.empty()) surface->picture.sprite = mainTex.texture;
    surface->color = color;
    surface->textureScale = mainTex.scale;
    surface->textureOffset = mainTex.offset + zx::Vec2{current * t, 0};
    surface->colors.resize(rest_.size());
    for (size_t i = 0; i < rest_.size(); ++i) {
        // Runs from 0 at the top to 1 at the bed; with a level of 0.5 the shade falls from 1 to
        // 0.5.
        const float below = (top - rest_[i].y) / depth;
        const float shade = 1 - level * below;
        // A softness of 0.7 gives the top vertices an alpha of 0.65, and the mesh blends from
        // there to the opaque vertices below.
        const float alpha = below < kTopTolerance ? 1 - wave.w * 0.5f : 1.0f;
        surface->colors[i] = {shade, shade, shade, alpha};
        // The top rises and falls in waves; the bed stays where the cutter laid it.
        zx::Vec2 v = rest_[i];
        // With positive values the crests travel toward +x at speed / density: 0.5 cycles a second
        // at 1 wave a unit is 0.5 units a second.
        if (!disableWaves && below < kTopTolerance)
            v.y += wave.y * std::sin(kTau * (wave.x * v.x - wave.z * t));
        surface->vertices[i] = v;
    }
    // The loop below writes by the surface's index, so a mesh of another size is left alone.
    if (!behind || behind->vertices.size() != rest_.size()) return;
    // Without a grabbed picture the clear body shows only its tint.
    behind->setEnabled(!grabTex.texture.empty());
    behind->picture.texture = grabTex.texture;
    behind->textureScale = grabTex.scale;
    behind->textureOffset = grabTex.offset;
    behind->uvs.resize(rest_.size());
    for (size_t i = 0; i < rest_.size(); ++i) {
        behind->vertices[i] = surface->vertices[i];
        const zx::Vec2 p = i < surface->uvs.size() ? surface->uvs[i] : zx::Vec2{0.0f};
        zx::Vec2 bend{0.0f};
        if (!disableRefraction) {
            // The bump pattern's tiling sets how many ripples cross the water.
            const float phase = kTau * (p.x * refraction.scale.x + p.y * refraction.scale.y);
            // Each axis shifts by at most the intensity, 0.02 of the coordinate range by default.
            // The factor 0.7 keeps the two axes from repeating in step. The wave speed drives this
            // even when the surface waves are disabled.
            bend = intensity * zx::Vec2{std::sin(phase + kTau * wave.z * t),
                                        std::cos(phase * 0.7f + kTau * wave.z * t)};
        }
        behind->uvs[i] = p + bend;
    }
}

}  // namespace game
