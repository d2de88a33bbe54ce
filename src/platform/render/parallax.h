// Backgrounds in layers: each layer moves with a share of the camera's motion, repeats its art
// sideways without end, and fades toward the sky's colour with distance.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"

#include <string>
#include <vector>

namespace zx {

class FollowCamera;

/// The root of one background; its layers are the ParallaxLayers beneath it.
class ParallaxRoot : public Component {
public:
    /// World y of the camera at which the layers stand where they were placed.
    float height = 0;
    Color skyColor = Color::rgba(0x9f, 0xdc, 0xf5);
    /// The camera to follow; the first follow camera when empty.
    Ref<FollowCamera> camera;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// Places the layers for the camera as it stands now.
    void step();
    /// The camera's view in the world after the last step.
    const Rect& view() const { return view_; }

private:
    Rect view_;
};

class ParallaxLayer : public Renderer {
public:
    /// Pictures laid side by side in turn, repeated without end.
    std::vector<std::string> sprites;
    /// World units of one picture; a height of 0 keeps the picture's own proportions.
    Vec2 tileSize{20, 0};
    /// Share of the camera's motion that the layer travels with: 1 stays with the camera (the sky),
    /// 0 stays with the world.
    Vec2 motion{0.5f, 0.3f};
    /// 0 shows the layer's own colour, 1 the sky's: distant layers fade into the sky.
    float fade = 0;
    Color color;
    /// Colour painted below the pictures down to the bottom of the view (alpha 0: none), so that
    /// a low camera never sees the sky beneath a range of hills.
    Color baseColor{0, 0, 0, 0};
    /// Stretches the picture over the whole height of the view (a sky).
    bool cover = false;

    void fields(Fields& f) override;
    void awake() override;

    /// Moves the layer for a camera standing at `camera` with the given view.
    void follow(Vec2 camera, const ParallaxRoot& root);
    /// The colour the pictures are drawn with, faded toward the sky.
    Color tint() const;

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    Vec2 placed_{0.0f};  ///< Local position as authored.
    Rect view_;
    Color sky_;
    mutable bool reportedMissing_ = false;
};

/// Places every background after the cameras have moved.
class ParallaxSystem : public System {
public:
    int order() const override { return 110; }
    void lateFrame() override;

    RefList<ParallaxRoot> roots;
};

}  // namespace zx
