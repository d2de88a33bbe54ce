// The water's shader: a surface that shows the picture of what lies behind it, grabbed by a
// second camera and bent by running waves, under a tinted texture of its own that drifts with
// the current. It draws through two meshes of one shape: `behind` (the grabbed picture) and
// `surface` (the tint), whose shape it copies.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {
class MeshRenderer;
}

namespace game {

class WaterShader : public zx::Component {
public:
    /// A texture the shader reads, with its tiling and offset.
    struct TextureSlot {
        static constexpr std::string_view typeName = "TextureSlot";
        std::string texture;  ///< A sprite or texture by name; none to leave the mesh's own.
        zx::Vec2 scale{1.0f}, offset{0.0f};
        void fields(zx::Fields& f) { f("texture", texture)("scale", scale)("offset", offset); }
    };

    zx::Ref<zx::MeshRenderer> surface, behind;
    zx::Color color{0.25f, 0.7f, 0.75f, 0.5f};  ///< "_Color": tint, its alpha the transparency.
    float intensity = 0.02f;                    ///< "_Intensity": how far the waves bend the view.
    /// "_Wave", in the surface's own units: density (waves a unit), amplitude, speed (cycles a
    /// second) and the softness of the top edge (0: hard, 1: the top half transparent).
    glm::vec4 wave{1, 0.2f, 0.5f, 0.7f};
    float level = 0.5f;      ///< "_Level": how much darker the water grows toward its bed.
    float current = -0.15f;  ///< "_Current": drift of the texture, tiles a second.
    TextureSlot mainTex, refraction, grabTex;  ///< "_MainTex", "_Refraction", "_GrabTex".
    bool disableWaves = false, disableRefraction = false;  ///< The keywords of the same names.

    void fields(zx::Fields& f) override;
    void lateUpdate() override;

    // The names the water's scripts write by.
    void setFloat(std::string_view name, float value);
    void setVector(std::string_view name, glm::vec4 value);
    void setTexture(std::string_view name, const std::string& texture);
    void setTextureScale(std::string_view name, zx::Vec2 scale);
    void setTextureOffset(std::string_view name, zx::Vec2 offset);
    void setKeyword(std::string_view name, bool on);
    bool isKeywordEnabled(std::string_view name) const;
    TextureSlot* slot(std::string_view name);

private:
    /// Takes up a shape the cutter gave the surface since the last frame.
    void takeShape();
    std::vector<zx::Vec2> rest_;  ///< The surface's vertices as cut, before the waves.
    std::vector<int> restTriangles_;
};

}  // namespace game
