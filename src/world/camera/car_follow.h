// The game's own follow of a car: a zoom that widens with speed and in the air, and a look-ahead
// that leads the car and keeps it in a band of the screen. Idle until started.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class FollowSystem : public zx::Component {
public:
    struct Values {
        static constexpr std::string_view typeName = "Values";
        float ActivateSpeed = 6;  ///< Units a second above which the car counts as fast.
        float JumpHeight = 7;     ///< Units the ground probe reaches below the car.
        float targetX = 0;        ///< The camera x the look-ahead set last.
        zx::Ref<zx::Object> player;
        zx::Ref<zx::Camera> MainCamera;

        void fields(zx::Fields& f);
        /// Speed of the followed body, both axes.
        float SpeedX() const;
        /// Whether the followed object is in the air: nothing of "Ground" within JumpHeight below.
        bool JumpProcessing() const;
        bool ready() const { return player && MainCamera; }
    };

    struct Zoom : Values {
        static constexpr std::string_view typeName = "Zoom";
        float CameraMoveSpeedZoom = 1;  ///< Share of the gap closed per second.
        float ZoomOnSpeed = 7;          ///< Camera size when fast.
        bool Enabled = false;
        float currentZoom = 0;

        void fields(zx::Fields& f);
        void Start(zx::Object& follow, zx::Camera& camera);
        void step(float dt);
    };

    struct Offset : Values {
        static constexpr std::string_view typeName = "Offset";
        float xOffsetMax = 0.7f;  ///< Look-ahead as a share of half the screen's width.
        float CameraMoveSpeedOffset = 0.1f;
        float MinYDistance = 0.3f, MaxYDistance = 0.6f;  ///< The band of screen height, 0..1.
        bool Enabled = false;
        float xOffset = 0, yOffset = 0;
        float pixelWidth = 0, pixelHeight = 0;

        void fields(zx::Fields& f);
        void Start(zx::Object& follow, zx::Camera& camera);
        void step(float dt);
    };
};

class CarFollow : public FollowSystem {
public:
    Offset offset;
    Zoom zoom;

    void fields(zx::Fields& f) override { f("offset", offset)("zoom", zoom); }
    void lateUpdate() override;

    /// Starts both with the main camera.
    void StartFollow(zx::Object& car);
    void Stop();
};

}  // namespace game
