// Draws a sprite of the TextureStore by name: stretched whole, nine-sliced or tiled over a size,
// with a colour, flips and a texture offset and tiling.
#pragma once

#include "platform/render/draw.h"

#include <string>
#include <vector>

namespace zx {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  ///< "ATLAS/NAME"; empty draws nothing.
    Color color;
    bool flipX = false;  ///< Mirrors about the pivot.
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1.0f};           ///< World units covered when sliced or tiled.
    Vec2 textureOffset{0.0f};  ///< Shifts the picture, in sprites (it repeats).
    Vec2 textureScale{1.0f};   ///< Repeats of the picture across the quad.

    void fields(Fields& f) override;

    /// Swaps the picture (car parts, damage states).
    void setSprite(std::string name) { sprite = std::move(name); }
    /// The sprite frame drawn, or nullptr when the name is empty or unknown.
    const SpriteFrame* frame() const;
    /// Local size in world units: the sprite's own, or `size` when sliced or tiled.
    Vec2 drawnSize() const;

    Rect bounds() const override;
    void draw(DrawList& list) const override;
    /// The triangles before the object's transform (positions in local units), for tests.
    void drawLocal(DrawList& list) const;

private:
    void emit(DrawList& list, const Affine* toWorld) const;
    mutable std::string reported_;  ///< Missing sprite already logged.
};

}  // namespace zx
