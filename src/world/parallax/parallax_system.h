// Endless strips of decor that travel with the camera: each strip is one authored piece and its
// copy laid end to end, scrolled back by a share of the camera's motion, the piece that falls off
// the left edge jumping ahead of its twin, and held within a band of heights.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace zx {
class Camera;
}

namespace game {

class ParallaxSystem : public zx::Component {
public:
    /// One strip.
    struct DecorPart {
        static constexpr std::string_view typeName = "DecorPart";
        /// The authored piece, then its copy.
        std::vector<zx::Ref<zx::Object>> Decor;
        zx::Vec2 DecorSpeed{0.0f};  ///< Share of the camera's motion the strip moves back and down.
        float CameraHeight = 18;    ///< Added to the upper bound of the strip's height.
        float DecorYOffestMax = 100, DecorYOffestMin = 0;  ///< Height bounds from the camera's y.
        float StartHeight = 0;
        float distanceLeft = 0, distanceRight = 0;  ///< Extent around the piece's x.

        void fields(zx::Fields& f);
    };

    std::vector<DecorPart> LocationComponent;
    zx::Vec2 lastPosition{0.0f};
    zx::Ref<zx::Camera> mainCamera;  ///< The main camera when none is set.
    float speedX = 0, speedY = 0;
    int location = 1;  ///< The decor set "decors_N".

    void fields(zx::Fields& f) override;
    void onStart() override;
    void lateUpdate() override;

    void GetSideDistances(DecorPart& strip);
    void AddDecorCopy(DecorPart& strip);
    void UpdateCameInf();
    void UpdateHorizontal();
    void UpdateVertical();

private:
    zx::Object* cameraObject() const;
    float leftEdgeX() const;
};

/// The strips of a decor set, read by the strip system that loads the set.
class ParallaxInformation : public zx::Component {
public:
    std::vector<ParallaxSystem::DecorPart> LocationComponent;
    void fields(zx::Fields& f) override { f("LocationComponent", LocationComponent); }
};

}  // namespace game
