// A view of the world: what an orthographic camera shows, where on the screen (or into which
// texture) it draws, and which layers it sees.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"

#include <string>

namespace zx {

enum class CameraClear { Color, Nothing };

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  ///< Half the visible height, world units.
    Color background = Color::rgba(0x8f, 0xd8, 0xff);
    CameraClear clear = CameraClear::Color;
    int cullingMask = -1;    ///< Bit n shows layer n.
    float depth = 0.0f;      ///< Cameras draw from low depth to high.
    Vec2 viewportMin{0.0f};  ///< Part of the output it draws on, 0..1 from the bottom left.
    Vec2 viewportMax{1.0f};
    std::string
        targetTexture;  ///< Draws into this texture of the TextureStore instead (made if missing).
    int targetWidth = 512;  ///< Size of that texture, pixels.
    int targetHeight = 512;

    void fields(Fields& f) override;

    /// The camera of the scene's main view: the enabled one tagged "MainCamera", else the enabled
    /// one of lowest depth; nullptr without cameras.
    static Camera* main();

    bool sees(int layer) const { return (uint32_t(cullingMask) >> layer) & 1u; }
    /// Pixels of the output it draws into (the display, or its target texture).
    glm::ivec2 outputSize() const;
    /// Its viewport in output pixels, origin top left.
    Rect pixelViewport() const;
    float aspect() const;
    /// World area in view (axis-aligned bounds when the camera is rotated).
    Rect worldBounds() const;
    /// World units to output pixels (origin top left, y down).
    Affine worldToPixels() const;
    Vec2 worldToScreen(Vec2 world) const { return worldToPixels().apply(world); }
    Vec2 screenToWorld(Vec2 pixels) const { return worldToPixels().inverse().apply(pixels); }

protected:
    void activeChanged(bool active) final;

private:
    friend class RenderSystem;
    uint64_t sequence_ = 0;
};

}  // namespace zx
